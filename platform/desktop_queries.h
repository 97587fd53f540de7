#pragma once

#include <cstdint>

#include "platform/gdi_objects.h"

// What the desktop says about the user's preferences and input: its selection colours, the keys
// held down, how far a press may move and still be a click. The platform answers these once its
// application runs (SetDesktopQueries); before that, and in programs without it, they have the
// classic desktop's values.

constexpr int COLOR_HIGHLIGHT = 13;     // the ground of selected text
constexpr int COLOR_HIGHLIGHTTEXT = 14; // selected text
ColorRef GetSysColor(int index);

// Negative while the key (VK_SHIFT) is held down, as the last input event left it; else 0.
int16_t GetKeyState(unsigned virtualKey);

// Pixels the pointer may move, across or down, with a button held before the press drags.
int GetDragDistance();

struct DesktopQueries {
    ColorRef (*sysColor)(int index);
    int16_t (*keyState)(unsigned virtualKey);
    int (*dragDistance)();
};

// Installs the platform's answers (null: the classic values again); returns the ones before.
const DesktopQueries* SetDesktopQueries(const DesktopQueries* queries);
