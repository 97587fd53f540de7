#include "platform/qt/qt_latin_keys.h"

#include <QKeyEvent>
#include <QWidget>

#include <array>
#include <utility>

namespace {

// The US layout's rows over XKB keycodes (evdev's numbers plus 8): each row's keys are numbered
// one after another, left to right.
struct KeyRow {
    uint32_t firstKeycode;
    const char* keys;
};

constexpr std::array<KeyRow, 4> US_ROWS = {{
    {10, "1234567890"},
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

bool IsLatinLetterOrDigit(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

unsigned AccelModifiersOf(Qt::KeyboardModifiers modifiers)
{
    unsigned accel = 0;
    if ((modifiers & Qt::ControlModifier) != 0) {
        accel |= ACCEL_CONTROL;
    }
    if ((modifiers & Qt::AltModifier) != 0) {
        accel |= ACCEL_ALT;
    }
    if ((modifiers & Qt::ShiftModifier) != 0) {
        accel |= ACCEL_SHIFT;
    }
    return accel;
}

} // namespace

unsigned LatinVirtualKeyOfKeycode(uint32_t keycode)
{
    for (const KeyRow& row : US_ROWS) {
        std::string_view keys = row.keys;
        if (keycode >= row.firstKeycode && keycode < row.firstKeycode + keys.size()) {
            return static_cast<unsigned char>(keys[keycode - row.firstKeycode]);
        }
    }
    return 0;
}

const AcceleratorEntry* MatchAccelerator(std::span<const AcceleratorEntry> entries, unsigned accelModifiers,
                                         unsigned virtualKey)
{
    for (const AcceleratorEntry& entry : entries) {
        if (entry.modifiers == accelModifiers && entry.virtualKey == virtualKey) {
            return &entry;
        }
    }
    return nullptr;
}

QtLatinAccelerators::QtLatinAccelerators(QWidget* top, std::span<const AcceleratorEntry> entries,
                                         std::function<void(unsigned)> run)
    : QObject(top), top_(top), entries_(entries), run_(std::move(run))
{
}

const AcceleratorEntry* QtLatinAccelerators::Match(const QKeyEvent& event) const
{
    unsigned modifiers = AccelModifiersOf(event.modifiers());
    // Every Latin-keyed entry holds Ctrl or Alt: a plain or shifted key is typing.
    if ((modifiers & (ACCEL_CONTROL | ACCEL_ALT)) == 0) {
        return nullptr;
    }
    // A Latin letter or digit had Qt's shortcuts match it already; function and editing keys
    // (Qt's numbers from Escape on) are the same in every layout. Punctuation is looked at: the
    // Hebrew layout types "/" on Q.
    int key = event.key();
    if (IsLatinLetterOrDigit(key) || key >= Qt::Key_Escape) {
        return nullptr;
    }
    unsigned virtualKey = LatinVirtualKeyOfKeycode(event.nativeScanCode());
    return virtualKey != 0 ? MatchAccelerator(entries_, modifiers, virtualKey) : nullptr;
}

bool QtLatinAccelerators::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != top_) {
        return false;
    }
    const AcceleratorEntry* entry = Match(*static_cast<QKeyEvent*>(event));
    if (entry == nullptr) {
        return false;
    }
    run_(entry->command);
    return true;
}
