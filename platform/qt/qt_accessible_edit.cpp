/*
 * Presents a QtDisplayOrderEdit to accessibility as editable text in reading order. Reading the
 * text reverses the stored text, and every offset goes through ReadOffset, which maps stored index
 * s to the length minus s. Selections and caret moves asked for by a screen reader are mapped back
 * the same way and applied through the edit's setSelection. Shown compares the reading text with
 * the last one announced and sends a text update only when it has changed.
 */
#include "platform/qt/qt_accessible_edit.h"

#include <QRect>

#include <algorithm>

#include "platform/qt/qt_display_order_edit.h"

QtAccessibleDisplayOrderEdit::QtAccessibleDisplayOrderEdit(QtDisplayOrderEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText), edit_(edit), announced_(ReadText())
{
}

void* QtAccessibleDisplayOrderEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State QtAccessibleDisplayOrderEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.focusable = true;
    return state;
}

// Reverses the stored text one UTF-16 unit at a time: stored "cba" reads "abc".
QString QtAccessibleDisplayOrderEdit::ReadText() const
{
    const QString& stored = edit_->text();
    QString read;
    read.reserve(stored.size());
    for (qsizetype i = stored.size() - 1; i >= 0; --i) {
        read += stored[i];
    }
    return read;
}

// The map is its own inverse. In a 5-unit text, stored 2 gives reading 3, and reading 3 gives
// stored 2. Offsets are clamped first, so -1 maps to 5.
int QtAccessibleDisplayOrderEdit::ReadOffset(int stored) const
{
    return static_cast<int>(edit_->text().size()) - std::clamp(stored, 0, static_cast<int>(edit_->text().size()));
}

// A stored selection from 1 to 3 in a 5-unit text covers reading offsets 2 to 4, so the stored end
// gives the reading start.
void QtAccessibleDisplayOrderEdit::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = ReadOffset(edit_->selectionEnd());
    *endOffset = ReadOffset(edit_->selectionStart());
}

int QtAccessibleDisplayOrderEdit::selectionCount() const
{
    // There is at most one selection, and an empty one counts as none.
    return edit_->selectionStart() != edit_->selectionEnd() ? 1 : 0;
}

void QtAccessibleDisplayOrderEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void QtAccessibleDisplayOrderEdit::removeSelection(int)
{
    edit_->setSelection(-1, -1);
}

void QtAccessibleDisplayOrderEdit::setSelection(int, int startOffset, int endOffset)
{
    // Reading offsets count from the stored text's end: the stored selection runs the other way.
    edit_->setSelection(ReadOffset(endOffset), ReadOffset(startOffset));
}

int QtAccessibleDisplayOrderEdit::cursorPosition() const
{
    return ReadOffset(edit_->cursorPosition());
}

void QtAccessibleDisplayOrderEdit::setCursorPosition(int position)
{
    // The caret is placed as an empty selection at the mapped place.
    int stored = ReadOffset(position);
    edit_->setSelection(stored, stored);
}

QString QtAccessibleDisplayOrderEdit::text(int startOffset, int endOffset) const
{
    QString read = ReadText();
    int start = std::clamp(startOffset, 0, static_cast<int>(read.size()));
    // A negative end means the text's end; the end is never below start, so the length taken is
    // never negative.
    int end = endOffset < 0 ? static_cast<int>(read.size()) : std::clamp(endOffset, start, static_cast<int>(read.size()));
    return read.mid(start, end - start);
}

int QtAccessibleDisplayOrderEdit::characterCount() const
{
    return static_cast<int>(edit_->text().size());
}

// The edit draws its text as one run; places of single characters are not kept.
QRect QtAccessibleDisplayOrderEdit::characterRect(int) const
{
    return {};
}

int QtAccessibleDisplayOrderEdit::offsetAtPoint(const QPoint&) const
{
    return -1;
}

// The edit scrolls to its caret by itself.
void QtAccessibleDisplayOrderEdit::scrollToSubstring(int, int) {}

// No attributes are reported; one empty run spans the whole text.
QString QtAccessibleDisplayOrderEdit::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// announced_ starts as the text at construction, so the first call sends nothing unless the text
// has changed since. The event carries the whole old and new text from offset 0.
void QtAccessibleDisplayOrderEdit::Shown()
{
    QString read = ReadText();
    if (read == announced_) {
        return;
    }
    QAccessibleTextUpdateEvent update(edit_, 0, announced_, read);
    QAccessible::updateAccessibility(&update);
    announced_ = read;
}
