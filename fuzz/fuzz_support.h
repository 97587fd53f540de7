#pragma once

#include <cstdio>
#include <cstdlib>

#include "platform/message_box.h"

// What every fuzz target shares: no message box text on stderr for each rejected input, and a
// broken promise reported as a crash, which libFuzzer keeps as a reproducer.

inline int AnswerQuietly(WindowHandle, std::u16string_view, const char16_t*, unsigned) { return IDOK; }

// Call once; returns true so a static can hold it.
inline bool SilenceMessageBoxes()
{
    SetMessageBoxTestHook(AnswerQuietly);
    return true;
}

inline void RequireFuzz(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}
