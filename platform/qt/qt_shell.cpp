#include <QApplication>
#include <QScrollBar>
#include <QStyle>

#include "platform/qt/qt_window.h"
#include "platform/shell.h"
#include "platform/window.h"

bool SHFullScreen(WindowHandle window, unsigned flags)
{
    QtWindow* qtWindow = AsQtWindow(window);
    if (qtWindow == nullptr) {
        return false;
    }
    if ((flags & SHFS_HIDETASKBAR) != 0 && !qtWindow->widget()->isFullScreen()) {
        qtWindow->widget()->showFullScreen();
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
    default: return 0;
    }
}
