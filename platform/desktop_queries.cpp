/*
 * Answers key-state and drag-distance queries from a table of function pointers that
 * SetDesktopQueries installs, and falls back to fixed values when no table or entry is set.
 */
#include "platform/desktop_queries.h"

namespace {

// The classic desktop: a drag from four pixels on.
constexpr int CLASSIC_DRAG_DISTANCE = 4;

const DesktopQueries* installed = nullptr;

} // namespace

int16_t GetKeyState(unsigned virtualKey)
{
    // A table with a null entry falls back for that query alone: 0, no key down.
    if (installed != nullptr && installed->keyState != nullptr) {
        return installed->keyState(virtualKey);
    }
    return 0;
}

int GetDragDistance()
{
    if (installed != nullptr && installed->dragDistance != nullptr) {
        return installed->dragDistance();
    }
    return CLASSIC_DRAG_DISTANCE;
}

const DesktopQueries* SetDesktopQueries(const DesktopQueries* queries)
{
    const DesktopQueries* previous = installed;
    installed = queries;
    return previous;
}
