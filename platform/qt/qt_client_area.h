#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "platform/outline.h"
#include "platform/qt/qt_device_context.h"
#include "platform/window.h"

class QScrollBar;

// What a client area does besides showing what its owner draws.
struct ClientAreaStyle {
    bool verticalScrollBar; // a scroll bar at the right edge, reporting MSG_VSCROLL
    bool keys;              // takes the keyboard focus and reports keys as MSG_KEY_DOWN
    bool paintRequests;     // asks the owner's procedure (MSG_PAINT) to paint what is invalid
    QColor fill;            // the surface's colour before anything is drawn on it
    // A reading page's gestures: the second press of a double click as MSG_LBUTTON_DBLCLK and a
    // third one as MSG_LBUTTON_TRIPLE_CLICK rather than as presses, context menus (the right
    // button, the menu key, Shift+F10) as MSG_CONTEXT_MENU, and Escape as a key.
    bool pageGestures = false;
};

// The client area of a window or dialog of ours: the surface the owner's device contexts draw on.
// It turns Qt's paint, key, tap and activation events and the scroll bar's requests into the
// owner's messages, and keeps the scroll bar's record.
//
// An owner that paints on request draws straight into the buffer Qt shows the window from, while
// the window is shown, so that its page is not kept twice; Qt may make that buffer anew, and the
// owner is then asked to paint all of it again. Other owners, and any owner of a hidden window,
// draw into an image of the area's own, which its paint events show.
class QtClientArea : public QWidget, public DrawingSurface {
public:
    // `owner` receives the messages and outlives the area, or detaches it first (Detach).
    QtClientArea(PlatformWindow* owner, QWidget* parent, const ClientAreaStyle& style);

    // Runs after every resize of the area; the owners report sizes in ways of their own.
    std::function<void()> resized;

    // Immediate drawing, shown at once; the caller hands it back with ReleaseDC.
    DeviceContextHandle GetDC();
    void ReleaseDC(DeviceContextHandle dc);
    // The paint cycle: validates the area; the context lives until EndPaint.
    DeviceContextHandle BeginPaint();
    void EndPaint();

    void SetVerticalScrollInfo(const ScrollInfo& info);
    ScrollInfo VerticalScrollInfo() const { return scrollInfo_; }

    // The part that shows the image: the whole area less the scroll bar.
    Rect ClientRect() const;
    // The area's own image at the client rectangle's size; a new size starts from the fill colour.
    QImage* Backing();
    // A copy of what the owner has drawn, at the client rectangle's size.
    QImage Picture();

    QImage* TakeImage() override;
    void GiveBack(bool drawn) override;

    bool invalid() const { return invalid_; }
    void Invalidate();
    // MSG_PAINT to the owner, when it takes paint requests.
    void DeliverPaint();

    // The owner is going: no more messages reach it.
    void Detach();

    // The text the owner's page shows, in reading order (MSG_GET_VISIBLE_TEXT); empty from an
    // owner that shows none. A window's area offers it to screen readers.
    std::u16string VisibleText() const;
    // Where the owner's selection lies in that text (MSG_GET_VISIBLE_SELECTION); false when none
    // of it is shown.
    bool VisibleSelection(int* start, int* end) const;

    // The items of the owner's outline (MSG_GET_OUTLINE); none from an owner that shows none.
    std::vector<OutlineItem> Outline() const;
    // From now on a screen reader finds a tree here instead of a page (platform/outline.h).
    void UseOutline();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScrollRequested(int action);
    void ThumbReleased();
    // The window's buffer where this area lies, while drawing on it is open; null when the area
    // draws into its own image.
    QImage* WindowBuffer();
    // Whether Qt is painting the window's buffer now, rather than a picture of the widget.
    bool PaintingWindowBuffer();

    PlatformWindow* owner_;
    ClientAreaStyle style_;
    QScrollBar* scrollBar_ = nullptr;
    QImage backing_;      // the area's own image
    QImage onWindow_;     // over the area's pixels in the window's buffer, when drawing there
    int takes_ = 0;       // drawing calls holding the surface now
    bool drawnWhileTaken_ = false; // one of them drew
    bool openedWindow_ = false; // this area began painting on the window's buffer
    bool inWindowPaint_ = false; // Qt is painting the window's buffer, which is open
    ScrollInfo scrollInfo_{};
    DeviceContextHandle paintDc_ = nullptr;
    bool invalid_;
    bool detached_ = false;
    int wheelTurn_ = 0; // what a fine-grained wheel turned short of a whole notch
    // When and where the last double click was, so that a press soon after at the same place
    // counts as a triple click.
    quint64 doubleClickTime_ = 0;
    QPoint doubleClickAt_;
    bool doubleClicked_ = false;
};
