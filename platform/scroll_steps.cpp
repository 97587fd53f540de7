/*
 * Turns wheel and scroll-bar messages into a signed count of lines to move, reading the list's
 * ScrollPlace for page, thumb and top requests.
 */
#include "platform/scroll_steps.h"

#include "platform/window_messages.h"

namespace {

constexpr int WHEEL_LINES_PER_NOTCH = 3;

} // namespace

int WheelScrollLines(uintptr_t wParam)
{
    // Integer division drops partial notches: one WHEEL_DELTA away from the user gives -3, and
    // half of one gives 0.
    return -(WheelTurn(wParam) / WHEEL_DELTA) * WHEEL_LINES_PER_NOTCH;
}

bool WheelZooms(uintptr_t wParam)
{
    return (WheelKeys(wParam) & MK_CONTROL) != 0;
}

int ScrollBarLines(uintptr_t wParam, const ScrollPlace& place)
{
    switch (ScrollRequestOf(wParam)) {
    case SB_LINEUP: return -1;
    case SB_LINEDOWN: return 1;
    case SB_PAGEUP: return place.pageUpStep;
    case SB_PAGEDOWN: return place.pageDownStep;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return ScrollThumb(wParam) - place.topLine;
    case SB_TOP: return -place.topLine;
    case SB_BOTTOM: return 1;
    default: return 0;
    }
}
