#include "platform/qt/qt_desktop_queries.h"

#include <QApplication>
#include <QPalette>

#include "platform/window_messages.h"

namespace {

ColorRef QtSysColor(int index)
{
    const QColor color = QApplication::palette().color(
        QPalette::Active, index == COLOR_HIGHLIGHTTEXT ? QPalette::HighlightedText : QPalette::Highlight);
    return RGB(static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
               static_cast<uint8_t>(color.blue()));
}

int16_t QtKeyState(unsigned virtualKey)
{
    constexpr int16_t KEY_DOWN = INT16_MIN;
    const bool shift = (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0;
    return virtualKey == VK_SHIFT && shift ? KEY_DOWN : 0;
}

int QtDragDistance()
{
    return QApplication::startDragDistance();
}

constexpr DesktopQueries QT_DESKTOP_QUERIES{QtSysColor, QtKeyState, QtDragDistance};

} // namespace

const DesktopQueries* QtDesktopQueries()
{
    return &QT_DESKTOP_QUERIES;
}
