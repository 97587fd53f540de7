#include "platform/desktop_queries.h"

namespace {

// The classic desktop: white on blue, a drag from four pixels on.
constexpr ColorRef CLASSIC_HIGHLIGHT = RGB(0, 120, 215);
constexpr ColorRef CLASSIC_HIGHLIGHT_TEXT = RGB(255, 255, 255);
constexpr int CLASSIC_DRAG_DISTANCE = 4;

const DesktopQueries* installed = nullptr;

} // namespace

ColorRef GetSysColor(int index)
{
    if (installed != nullptr && installed->sysColor != nullptr) {
        return installed->sysColor(index);
    }
    return index == COLOR_HIGHLIGHTTEXT ? CLASSIC_HIGHLIGHT_TEXT : CLASSIC_HIGHLIGHT;
}

int16_t GetKeyState(unsigned virtualKey)
{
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
