/*
 * Keeps one line of text in display order and edits it right to left. Typed, pasted and
 * input-method text is cut to printable units, reversed and inserted at the caret without moving
 * it, so each new character lands to the left of the one before. Every edit runs through Insert,
 * which saves text and caret for one-level undo, drops the selection and trims what exceeds the
 * length limit. Painting first calls PlaceText to fix textLeft_. Every x position (caret,
 * selection, hit testing, input method rectangle) is then measured from textLeft_ as last placed,
 * with the text wrapped as it is drawn.
 */
#include "platform/qt/qt_display_order_edit.h"

#include <QAccessible>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "platform/qt/qt_accessible_edit.h"

namespace {

// Wrapping text in these two controls makes Qt's bidi pass lay out every character left to right
// in stored order. Drawing and measuring both use this wrapping, so prefix widths line up with the
// drawn glyphs.
constexpr QChar LEFT_TO_RIGHT_OVERRIDE(0x202D);
constexpr QChar POP_DIRECTIONAL_FORMATTING(0x202C);
constexpr int TEXT_MARGIN = 3;
constexpr int FRAME_WIDTH = 1;

QString InGivenOrder(const QString& text)
{
    return LEFT_TO_RIGHT_OVERRIDE + text + POP_DIRECTIONAL_FORMATTING;
}

// Reverses UTF-16 units one by one: entered text is turned into display order this way, and copied
// text back into reading order.
QString Reversed(const QString& text)
{
    QString reversed;
    reversed.reserve(text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        reversed += text[i];
    }
    return reversed;
}

// What can stand in a single line: line breaks and other controls are dropped.
QString Printable(const QString& text)
{
    QString kept;
    for (QChar unit : text) {
        if (unit.isPrint()) {
            kept += unit;
        }
    }
    return kept;
}

} // namespace

QtDisplayOrderEdit::QtDisplayOrderEdit(Qt::Alignment alignment, bool frame, QWidget* parent)
    : QWidget(parent), alignment_(alignment), frame_(frame)
{
    // Without this attribute Qt sends no input method events, so composed text would never reach
    // inputMethodEvent.
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    // paintEvent fills the whole rectangle itself.
    setAutoFillBackground(false);
    // A screen reader finds editable text here, not the bare widget Qt would offer.
    QAccessible::registerAccessibleInterface(new QtAccessibleDisplayOrderEdit(this));
}

void QtDisplayOrderEdit::setText(const QString& text)
{
    text_ = text;
    undoText_ = text;
    // Undo right after this gives back the same text, since the undo copy matches it.
    cursor_ = anchor_ = undoCursor_ = 0;
    // Arms the one-time select-all that focusInEvent handles.
    selectAllOnFocus_ = true;
    update();
}

void QtDisplayOrderEdit::setSelection(int start, int end)
{
    const int length = static_cast<int>(text_.size());
    // A negative start collapses the selection onto the caret. Otherwise start is capped at the
    // length and a negative end means the end of the text: setSelection(0, -1) on 5 characters
    // gives anchor 0 and caret 5.
    if (start < 0) {
        anchor_ = cursor_;
    } else {
        anchor_ = std::min(start, length);
        cursor_ = end < 0 ? length : std::clamp(end, 0, length);
    }
    update();
}

void QtDisplayOrderEdit::RememberForUndo()
{
    undoText_ = text_;
    undoCursor_ = cursor_;
}

void QtDisplayOrderEdit::RemoveSelection()
{
    int start = selectionStart();
    text_.remove(start, selectionEnd() - start);
    // Caret and anchor both land on the old selection start; with no selection nothing is removed.
    cursor_ = anchor_ = start;
}

void QtDisplayOrderEdit::Insert(const QString& text, bool caretBefore)
{
    RememberForUndo();
    RemoveSelection();
    // Room is counted after the selection is gone: with a limit of 10, 9 characters and 3 of them
    // selected, 4 more fit.
    const int room = std::max(maxLength_ - static_cast<int>(text_.size()), 0);
    // What does not fit is what would have been entered last: the left end of display-order
    // text going in before the caret, the right end of text going in as given.
    QString kept = caretBefore ? text.right(room) : text.left(room);
    text_.insert(cursor_, kept);
    // Only text inserted as given moves the caret past itself. Display-order entry leaves the
    // caret to the left of the new characters.
    if (!caretBefore) {
        cursor_ += static_cast<int>(kept.size());
    }
    anchor_ = cursor_;
    update();
}

void QtDisplayOrderEdit::replaceSelection(const QString& text)
{
    Insert(text, false);
}

void QtDisplayOrderEdit::enterBeforeCaret(const QString& text)
{
    Insert(Reversed(Printable(text)), true);
}

void QtDisplayOrderEdit::undo()
{
    // Swapping gives one level of undo, so a second undo brings back the state the first one
    // replaced.
    std::swap(text_, undoText_);
    std::swap(cursor_, undoCursor_);
    cursor_ = std::min(cursor_, static_cast<int>(text_.size()));
    anchor_ = cursor_;
    update();
}

void QtDisplayOrderEdit::MoveCaret(int position, bool extend)
{
    // Positions outside 0..size are clamped, so Left at 0 or Right at the end leaves the caret in
    // place. Without extend, the selection collapses onto the caret.
    cursor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    if (!extend) {
        anchor_ = cursor_;
    }
    update();
}

void QtDisplayOrderEdit::CopySelection()
{
    if (selectionStart() == selectionEnd()) {
        return;
    }
    // Back into reading order, so that pasting it again gives the same stored text.
    QGuiApplication::clipboard()->setText(Reversed(text_.mid(selectionStart(), selectionEnd() - selectionStart())));
}

void QtDisplayOrderEdit::keyPressEvent(QKeyEvent* event)
{
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    if (event == QKeySequence::SelectAll) {
        setSelection(0, -1);
    } else if (event == QKeySequence::Copy) {
        CopySelection();
    } else if (event == QKeySequence::Cut) {
        CopySelection();
        // Removal goes through Insert so that Cut can be undone; with no selection nothing is
        // removed.
        Insert(QString(), true);
    } else if (event == QKeySequence::Paste) {
        // Clipboard text is in reading order, so pasting goes in reversed, just like typing.
        enterBeforeCaret(QGuiApplication::clipboard()->text());
    } else if (event == QKeySequence::Undo) {
        undo();
    } else {
        switch (event->key()) {
        case Qt::Key_Left: MoveCaret(cursor_ - 1, extend); return;
        case Qt::Key_Right: MoveCaret(cursor_ + 1, extend); return;
        case Qt::Key_Home: MoveCaret(static_cast<int>(text_.size()), extend); return;
        case Qt::Key_End: MoveCaret(0, extend); return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Without a handler the key falls through to the typed-text check below.
            if (upOrDown) {
                upOrDown(event->key());
                return;
            }
            break;
        case Qt::Key_Backspace:
            // With no selection, Backspace selects the one character right of the caret and
            // removes it. On "cba" with the caret at 0, anchor becomes 1, "c" goes, and the caret
            // stays at 0. At the right end the anchor equals the caret and nothing is removed.
            if (selectionStart() == selectionEnd()) {
                anchor_ = std::min(cursor_ + 1, static_cast<int>(text_.size()));
            }
            Insert(QString(), true);
            return;
        case Qt::Key_Delete:
            // With no selection, Delete selects the character left of the caret: from caret 2,
            // anchor 1, so index 1 goes and the caret ends at 1.
            if (selectionStart() == selectionEnd()) {
                anchor_ = std::max(cursor_ - 1, 0);
            }
            Insert(QString(), true);
            return;
        default: break;
        }
        QString typed = Printable(event->text());
        // With Ctrl, Alt or Meta held the key is a command rather than text, and it is passed on.
        const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
        if (typed.isEmpty() || command) {
            // Enter, Escape, Tab and the rest belong to the dialog.
            event->ignore();
            return;
        }
        enterBeforeCaret(typed);
    }
}

void QtDisplayOrderEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is entered; text still being composed is not shown.
    if (!event->commitString().isEmpty()) {
        enterBeforeCaret(event->commitString());
    }
    event->accept();
}

QVariant QtDisplayOrderEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled: return true;
    // The rectangle is one pixel wide at the caret's x, taken from textLeft_ as the last paint
    // placed it.
    case Qt::ImCursorRectangle: return QRect(XOf(cursor_), 0, 1, height());
    case Qt::ImCursorPosition: return cursor_;
    case Qt::ImSurroundingText: return text_;
    default: return QWidget::inputMethodQuery(query);
    }
}

int QtDisplayOrderEdit::TextWidth(const QString& text) const
{
    return QFontMetrics(font()).horizontalAdvance(InGivenOrder(text));
}

void QtDisplayOrderEdit::PlaceText()
{
    const int inner = width() - 2 * TEXT_MARGIN;
    const int whole = TextWidth(text_);
    // Text that fits is placed by alignment alone, and any earlier scroll is dropped.
    if (whole <= inner) {
        if ((alignment_ & Qt::AlignRight) != 0) {
            textLeft_ = TEXT_MARGIN + inner - whole;
        } else if ((alignment_ & Qt::AlignHCenter) != 0) {
            textLeft_ = TEXT_MARGIN + (inner - whole) / 2;
        } else {
            textLeft_ = TEXT_MARGIN;
        }
        return;
    }
    // Too long for the box: keep the caret in sight, moving the text no more than needed.
    const int caret = textLeft_ + TextWidth(text_.left(cursor_));
    if (caret < TEXT_MARGIN) {
        textLeft_ += TEXT_MARGIN - caret;
    } else if (caret > TEXT_MARGIN + inner) {
        textLeft_ -= caret - (TEXT_MARGIN + inner);
    }
    // The clamp keeps the box full. With inner 100 and whole 150, textLeft_ stays within -47..3. A
    // caret 120 into the text at textLeft_ 3 sits at 123, past 103, so the text moves left by 20
    // to -17.
    textLeft_ = std::clamp(textLeft_, TEXT_MARGIN + inner - whole, TEXT_MARGIN);
}

int QtDisplayOrderEdit::XOf(int position) const
{
    return textLeft_ + TextWidth(text_.left(position));
}

int QtDisplayOrderEdit::PositionAt(int x) const
{
    // Measures the prefix width at each boundary and returns the nearest one. On a tie the lower
    // position wins, because only a strictly smaller distance replaces best.
    int best = 0;
    int bestDistance = std::abs(x - XOf(0));
    for (int position = 1; position <= text_.size(); ++position) {
        int distance = std::abs(x - XOf(position));
        if (distance < bestDistance) {
            best = position;
            bestDistance = distance;
        }
    }
    return best;
}

void QtDisplayOrderEdit::paintEvent(QPaintEvent*)
{
    if (QAccessible::isActive()) {
        // Tells the edit's own accessible interface it has been shown, but only while a screen
        // reader is active.
        if (auto* shown = dynamic_cast<QtAccessibleDisplayOrderEdit*>(QAccessible::queryAccessibleInterface(this))) {
            shown->Shown();
        }
    }
    // Placing comes before any drawing, so XOf and the caret use this paint's textLeft_.
    PlaceText();
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(isEnabled() ? QPalette::Base : QPalette::Window));
    if (frame_) {
        painter.setPen(colours.color(QPalette::WindowText));
        // Shrinking the rectangle by one pixel keeps the outline's right and bottom edges inside
        // the widget.
        painter.drawRect(rect().adjusted(0, 0, -FRAME_WIDTH, -FRAME_WIDTH));
    }
    // Text scrolled beyond the box is clipped inside the frame.
    painter.setClipRect(rect().adjusted(FRAME_WIDTH, FRAME_WIDTH, -FRAME_WIDTH, -FRAME_WIDTH));
    QFontMetrics metrics(font());
    const int top = (height() - metrics.height()) / 2;
    const int baseline = top + metrics.ascent();
    painter.setFont(font());
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(textLeft_, baseline, InGivenOrder(text_));
    if (selectionStart() != selectionEnd()) {
        const int left = XOf(selectionStart());
        const int right = XOf(selectionEnd());
        painter.fillRect(left, top, right - left, metrics.height(), colours.color(QPalette::Highlight));
        painter.setPen(colours.color(QPalette::HighlightedText));
        // The selected part is drawn again over its highlight in the highlighted-text colour. The
        // same wrapping keeps it in stored order, as in the full line.
        painter.drawText(left, baseline, InGivenOrder(text_.mid(selectionStart(), selectionEnd() - selectionStart())));
    }
    // The caret is drawn only with focus; focusInEvent and focusOutEvent call update to show or
    // hide it.
    if (hasFocus()) {
        painter.fillRect(XOf(cursor_), top, 1, metrics.height(), colours.color(QPalette::Text));
    }
}

void QtDisplayOrderEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // Shift-click extends the selection from the existing anchor.
    MoveCaret(PositionAt(event->position().toPoint().x()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void QtDisplayOrderEdit::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) != 0) {
        // Dragging with the left button extends from the anchor the press set.
        MoveCaret(PositionAt(event->position().toPoint().x()), true);
    }
}

void QtDisplayOrderEdit::mouseDoubleClickEvent(QMouseEvent*)
{
    setSelection(0, -1);
}

void QtDisplayOrderEdit::focusInEvent(QFocusEvent* event)
{
    // Reached by the dialog's own focus moves, and first after new text was set, the whole text
    // is selected, ready to be replaced; a window that only becomes active again keeps its caret.
    const Qt::FocusReason reason = event->reason();
    const bool moved = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason;
    if (moved || (selectAllOnFocus_ && reason != Qt::MouseFocusReason)) {
        setSelection(0, -1);
    }
    // Cleared on every focus-in, so the select-all armed by setText is used at most once.
    selectAllOnFocus_ = false;
    update();
}

void QtDisplayOrderEdit::focusOutEvent(QFocusEvent*)
{
    update();
}
