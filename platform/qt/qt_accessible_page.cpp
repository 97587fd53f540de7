/*
 * Serves a window's client area to screen readers as read-only, multi-line text. Each text query
 * re-reads the area's visible text through PageText, and each selection query asks the area for
 * its visible selection again, so the answers follow whatever the area last drew. Requests to move
 * the selection, scroll or find a character's place are accepted and do nothing. PageShown
 * compares the current selection and text with what was last announced (selectionStart_,
 * selectionEnd_, announced_) and sends Qt's events only for what changed, resetting cursor_ when
 * the text does.
 */
#include "platform/qt/qt_accessible_page.h"

#include <QRect>

#include <algorithm>

#include "platform/qt/qt_client_area.h"

QtAccessiblePage::QtAccessiblePage(QtClientArea* area)
    // Qt's role for text that is read (and, with the read-only state, not edited).
    : QAccessibleWidget(area, QAccessible::EditableText), area_(area)
{
}

QAccessible::State QtAccessiblePage::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

void* QtAccessiblePage::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // The text interface is the second base, so the static_cast moves the pointer to that
        // subobject; a plain `this` would point at the widget part, and Qt would read it as the
        // wrong interface.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString QtAccessiblePage::PageText() const
{
    return QString::fromStdU16String(area_->VisibleText());
}

void QtAccessiblePage::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    int start = 0;
    int end = 0;
    // The area offers at most one selection, so only index 0 can be filled; any other index, or no
    // selection, reads as the empty range 0 to 0.
    if (selectionIndex == 0 && area_->VisibleSelection(&start, &end)) {
        *startOffset = start;
        *endOffset = end;
    }
}

int QtAccessiblePage::selectionCount() const
{
    int start = 0;
    int end = 0;
    return area_->VisibleSelection(&start, &end) ? 1 : 0;
}

// The selection is the reader's, made on the page: selections asked for are not kept.
void QtAccessiblePage::addSelection(int, int) {}

void QtAccessiblePage::removeSelection(int) {}

void QtAccessiblePage::setSelection(int, int, int) {}

int QtAccessiblePage::cursorPosition() const
{
    // Clamped on each read because the page's text can shrink after the cursor was set: a cursor
    // left at 120 on a page now 80 characters long reads as 80.
    return std::clamp(cursor_, 0, characterCount());
}

void QtAccessiblePage::setCursorPosition(int position)
{
    cursor_ = std::clamp(position, 0, characterCount());
}

QString QtAccessiblePage::text(int startOffset, int endOffset) const
{
    QString page = PageText();
    int start = std::clamp(startOffset, 0, static_cast<int>(page.size()));
    // A negative end means "to the end of the page", and an end before the start is raised to the
    // start. On a 10-character page, (3, -1) gives characters 3 to 9, and (5, 2) gives an empty
    // string.
    int end = endOffset < 0 ? static_cast<int>(page.size()) : std::clamp(endOffset, start, static_cast<int>(page.size()));
    return page.mid(start, end - start);
}

int QtAccessiblePage::characterCount() const
{
    return static_cast<int>(PageText().size());
}

// Places of single characters are not known here: the page is an image the reader drew.
QRect QtAccessiblePage::characterRect(int) const
{
    return {};
}

int QtAccessiblePage::offsetAtPoint(const QPoint&) const
{
    return -1;
}

// The page shows what the reader pages to; a screen reader does not scroll it.
void QtAccessiblePage::scrollToSubstring(int, int) {}

QString QtAccessiblePage::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void QtAccessiblePage::PageShown()
{
    int start = 0;
    int end = 0;
    // With no selection, the pair becomes 0 to 0, which is also the stored starting value, so an
    // area that never selects anything sends no selection event.
    if (!area_->VisibleSelection(&start, &end)) {
        start = end = 0;
    }
    if (start != selectionStart_ || end != selectionEnd_) {
        selectionStart_ = start;
        selectionEnd_ = end;
        QAccessibleTextSelectionEvent selected(area_, start, end);
        QAccessible::updateAccessibility(&selected);
    }
    QString page = PageText();
    if (page == announced_) {
        return;
    }
    // The event reports the whole previously announced text, at offset 0, as replaced by the new
    // page.
    QAccessibleTextUpdateEvent update(area_, 0, announced_, page);
    QAccessible::updateAccessibility(&update);
    announced_ = page;
    // The caret returns to offset 0 only when the text changed, and the screen reader is told
    // where it now is.
    cursor_ = 0;
    QAccessibleTextCursorEvent caret(area_, cursor_);
    QAccessible::updateAccessibility(&caret);
}
