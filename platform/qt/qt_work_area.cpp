#include <QGuiApplication>
#include <QScreen>

#include "platform/window.h"

// Finds the usable area of the screen under the window's middle, falling back to the primary
// screen, and to the window's own frame when there is no screen at all.
Rect GetWorkArea(WindowHandle window)
{
    Rect frame = window != nullptr ? GetWindowRect(window) : Rect{};
    QPoint middle((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
    QScreen* screen = window != nullptr ? QGuiApplication::screenAt(middle) : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // With no window the frame is empty, so an empty rectangle comes back.
    if (screen == nullptr) {
        return frame;
    }
    // A window covering the screen covers the panels too; so may its dialogs.
    QRect area = screen->geometry() == QRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top)
                     ? screen->geometry()
                     : screen->availableGeometry();
    return Rect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}
