/*
 * Maps the two highlight system colours to the active group of the application's palette; every
 * other index gives 0.
 */
#include "platform/qt/qt_system_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

ColorRef ToColorRef(const QColor& color)
{
    // Alpha is dropped: only red, green and blue go into the ColorRef.
    return RGB(static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
               static_cast<uint8_t>(color.blue()));
}

} // namespace

ColorRef QtSysColor(int index)
{
    switch (index) {
    case COLOR_HIGHLIGHT: return ToColorRef(QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT:
        return ToColorRef(QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText));
    default: return 0;
    }
}
