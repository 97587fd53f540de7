/*
 * Answers the shell's window and metric calls from Qt. It toggles full screen on a window's
 * widget, accepts input-panel calls without doing anything, and reads two system metrics from the
 * application's style.
 */
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "platform/qt/qt_window.h"
#include "platform/shell.h"
#include "platform/window.h"

bool SHFullScreen(WindowHandle window, unsigned flags)
{
    QtWindow* qtWindow = AsQtWindow(window);
    // A handle that is not a Qt window fails.
    if (qtWindow == nullptr) {
        return false;
    }
    QWidget* widget = qtWindow->widget();
    // Entering full screen happens only when the widget is not already full screen, and leaving
    // only when it is; any other flags change nothing and still report success.
    if ((flags & SHFS_HIDETASKBAR) != 0 && !widget->isFullScreen()) {
        widget->showFullScreen();
        // Only a window manager acts on the full-screen state; without one the frame says it.
        if (QScreen* screen = widget->screen()) {
            widget->setGeometry(screen->geometry());
        }
    } else if ((flags & SHFS_SHOWTASKBAR) != 0 && widget->isFullScreen()) {
        widget->showNormal();
    }
    return true;
}

bool SHSipPreference(WindowHandle, unsigned)
{
    return true;
}

bool SipShowIM(unsigned)
{
    return true;
}

int GetSystemMetrics(int index)
{
    QStyle* style = QApplication::style();
    switch (index) {
    case SM_CXVSCROLL: return style != nullptr ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    case SM_CXEDGE:
    case SM_CYEDGE: return style != nullptr ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // Any other metric, or a missing style, answers 0.
    default: return 0;
    }
}
