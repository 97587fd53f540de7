/*
 * Swaps the application's palette between the desktop's own and a fixed dark one, and keeps the
 * desktop's aside while the dark one is in place so that it can be put back. SetNightPalette saves
 * the current palette only on the first switch to night, and restores and clears it only on the
 * switch back, so a repeated call with the same value does nothing. DesktopPaletteIsDark reads the
 * saved palette whenever one is held, so its answer describes the desktop and not the night
 * palette.
 */
#include "platform/colour_scheme.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <optional>

namespace {

// HSL lightness below which a window colour counts as dark (0 to 255).
constexpr int DARK_LIGHTNESS = 128;

// The desktop's palette while the night's is in place.
std::optional<QPalette> desktopPalette;

// Light text on dark grounds, with the page's night selection and link blues.
QPalette NightPalette()
{
    const QColor window(0x2B, 0x2D, 0x31);
    const QColor base(0x1B, 0x1D, 0x21);
    const QColor text(0xE6, 0xE6, 0xE6);
    const QColor muted(0x9A, 0xA0, 0xA6);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x26, 0x4F, 0x78));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    // Disabled text in all three text roles takes the muted colour, so greyed-out controls stand
    // apart from enabled ones on the dark ground.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, muted);
    }
    return palette;
}

} // namespace

bool DesktopPaletteIsDark()
{
    // Without a QApplication there is no palette to read, so the desktop counts as light.
    if (qApp == nullptr) {
        return false;
    }
    // While night is in place, the application palette is the night one and would always read as
    // dark, so the saved desktop palette is judged instead.
    const QPalette palette = desktopPalette.has_value() ? *desktopPalette : QApplication::palette();
    return palette.color(QPalette::Window).lightness() < DARK_LIGHTNESS;
}

void SetNightPalette(bool night)
{
    if (qApp == nullptr) {
        return;
    }
    if (night && !desktopPalette.has_value()) {
        desktopPalette = QApplication::palette();
        QApplication::setPalette(NightPalette());
    } else if (!night && desktopPalette.has_value()) {
        QApplication::setPalette(*desktopPalette);
        desktopPalette.reset();
    }
}
