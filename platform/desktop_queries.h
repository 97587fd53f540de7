#pragma once

#include <cstdint>

#include "platform/gdi_objects.h"

// What the desktop says about the user's input: the keys held down, how far a press may move and
// still be a click (its colours come through GetSysColor). The platform answers these once its
// application runs (SetDesktopQueries); before that, and in programs without it, they have the
// classic desktop's values.

// Negative while the key (VK_SHIFT) is held down, as the last input event left it; else 0.
int16_t GetKeyState(unsigned virtualKey);

// Pixels the pointer may move, across or down, with a button held before the press drags.
int GetDragDistance();

struct DesktopQueries {
    int16_t (*keyState)(unsigned virtualKey);
    int (*dragDistance)();
};

// Installs the platform's answers (null: the classic values again); returns the ones before.
const DesktopQueries* SetDesktopQueries(const DesktopQueries* queries);
