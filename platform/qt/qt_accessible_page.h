#pragma once

#include <QAccessibleWidget>
#include <QString>

class QtClientArea;

// What a screen reader finds on a window's client area: read-only text whose content is the page
// the window shows, in reading order, asked of the window (MSG_GET_VISIBLE_TEXT) at every query,
// so it is never stale; likewise the part of it the user selected (MSG_GET_VISIBLE_SELECTION). Made and registered by the client area of a window; Qt's accessibility
// cache owns it and deletes it with the area.
class QtAccessiblePage : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit QtAccessiblePage(QtClientArea* area);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    // The widget's named texts (name, description) stay reachable beside the page's text.
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // After the area painted: when the page's text changed, tells the screen reader so and puts
    // the caret back at the page's start, where reading the new page begins; tells it of a
    // selection that changed.
    void PageShown();

private:
    QString PageText() const;

    QtClientArea* area_;
    QString announced_; // the text the screen reader was last told of
    int cursor_ = 0;
    int selectionStart_ = 0; // the selection the screen reader was last told of
    int selectionEnd_ = 0;
};
