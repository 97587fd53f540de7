#pragma once

#include <algorithm>
#include <functional>

#include <QString>
#include <QVariant>
#include <QWidget>

// A single-line edit for text held in display order. Qt runs the bidi algorithm over what it
// shows, so this edit draws its text as one left-to-right override run: the characters stand in
// the order stored. What the user types or pastes goes in before the caret, the caret staying in
// front of it, so a word entered in reading order is stored in display order; copying gives the
// selection back in reading order. Backspace removes the character entered last (to the right of
// the caret), Delete the one to its left; Home and End go to the right and the left end.
class QtDisplayOrderEdit : public QWidget {
public:
    QtDisplayOrderEdit(Qt::Alignment alignment, bool frame, QWidget* parent);

    const QString& text() const { return text_; }
    // Replaces the text (not cut to the limit) and puts the caret at the start.
    void setText(const QString& text);
    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }
    // Selection from start to end with the caret at end; a start below 0 removes it.
    void setSelection(int start, int end);
    int selectionStart() const { return std::min(anchor_, cursor_); }
    int selectionEnd() const { return std::max(anchor_, cursor_); }
    int cursorPosition() const { return cursor_; }
    // The program's replacement of the selection: `text` as given, as far as the limit leaves
    // room, with the caret after it.
    void replaceSelection(const QString& text);
    // The user's entry: `text` in reading order goes in reversed, before the caret.
    void enterBeforeCaret(const QString& text);
    void undo();
    // Called with Qt::Key_Up or Qt::Key_Down, which the edit does not use itself.
    std::function<void(int key)> upOrDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void RememberForUndo();
    void RemoveSelection();
    void Insert(const QString& text, bool caretBefore);
    void MoveCaret(int position, bool extend);
    void CopySelection();
    // x of the boundary before character `position`, in the widget.
    int XOf(int position) const;
    int TextWidth(const QString& text) const;
    int PositionAt(int x) const;
    // The x at which the text starts: by the alignment while it fits, else scrolled to the caret.
    void PlaceText();

    QString text_;
    QString undoText_;
    int undoCursor_ = 0;
    int cursor_ = 0;
    int anchor_ = 0;
    int maxLength_ = 32767;
    int textLeft_ = 0;
    Qt::Alignment alignment_;
    bool frame_;
    bool selectAllOnFocus_ = false;
};
