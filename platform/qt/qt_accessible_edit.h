#pragma once

#include <QAccessibleWidget>
#include <QString>

class QtDisplayOrderEdit;

// The display-order edit to a screen reader: editable text whose content is what the user reads,
// the stored display order turned back to reading order, with the caret counted the same way.
// Made and registered by the edit; Qt's accessibility cache owns it.
class QtAccessibleDisplayOrderEdit : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit QtAccessibleDisplayOrderEdit(QtDisplayOrderEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // After the edit painted: tells a listening screen reader of a changed text.
    void Shown();

private:
    QString ReadText() const;
    // A place in the stored text as a place in reading order, and back.
    int ReadOffset(int stored) const;

    QtDisplayOrderEdit* edit_;
    QString announced_;
};
