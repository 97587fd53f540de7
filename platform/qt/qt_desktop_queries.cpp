/*
 * Answers the desktop queries from Qt's current state: a key state that reports only Shift, read
 * from the keyboard modifiers, and the application's drag-start distance.
 */
#include "platform/qt/qt_desktop_queries.h"

#include <QApplication>

#include "platform/window_messages.h"

namespace {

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

constexpr DesktopQueries QT_DESKTOP_QUERIES{QtKeyState, QtDragDistance};

} // namespace

const DesktopQueries* QtDesktopQueries()
{
    return &QT_DESKTOP_QUERIES;
}
