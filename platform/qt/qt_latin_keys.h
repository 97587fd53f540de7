#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <span>

#include "platform/menu.h"

class QKeyEvent;
class QWidget;

// The virtual key the US layout puts on X keycode `keycode` (the XKB keycodes of X11 and Wayland,
// which Qt hands over as the native scan code): letters and digits only; 0 for any other key.
unsigned LatinVirtualKeyOfKeycode(uint32_t keycode);

// The entry of `entries` for the key with `accelModifiers` (ACCEL_…); nullptr if none.
const AcceleratorEntry* MatchAccelerator(std::span<const AcceleratorEntry> entries, unsigned accelModifiers,
                                         unsigned virtualKey);

// Shortcuts by the key's place rather than its letter: under a layout whose letters are not
// Latin (Hebrew alone, say), Ctrl and the key that types ב is still Ctrl+C. Qt's own shortcuts
// match what the layout types, and find no Latin letter when no Latin layout is loaded; this
// filter takes the key presses they left, in the window `top`, and runs the table's command for
// the key's Latin meaning. A key the layout already gives as a Latin letter or digit is left
// alone, so a Latin layout keeps its own letters (Dvorak's C stays C). Installed on the application; `run` is
// called with the command.
class QtLatinAccelerators : public QObject {
public:
    QtLatinAccelerators(QWidget* top, std::span<const AcceleratorEntry> entries, std::function<void(unsigned)> run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const AcceleratorEntry* Match(const QKeyEvent& event) const;

    QWidget* top_;
    std::span<const AcceleratorEntry> entries_;
    std::function<void(unsigned)> run_;
};
