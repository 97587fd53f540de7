/*
 * Computes where the Find All dialog's frame goes beside the reader inside the work area, and
 * tests whether one rectangle lies wholly inside another.
 */
#include "search/find_all_placement.h"

#include <algorithm>

Rect PlaceBeside(const Rect& dialog, const Rect& reader, const Rect& workArea)
{
    const int32_t width = std::min(dialog.right - dialog.left, workArea.right - workArea.left);
    const int32_t height = std::min(dialog.bottom - dialog.top, workArea.bottom - workArea.top);
    const int32_t roomLeft = reader.left - workArea.left;
    const int32_t roomRight = workArea.right - reader.right;
    int32_t left = 0;
    // Example: width 300, work area 0 to 1000, reader 200 to 900: roomLeft 200 and roomRight 100
    // both fall short, so left goes to 0, on the side with more room.
    if (roomLeft >= width) {
        left = reader.left - width;
    } else if (roomRight >= width) {
        left = reader.right;
    } else if (roomLeft >= roomRight) {
        left = workArea.left;
    } else {
        left = workArea.right - width;
    }
    left = std::clamp(left, workArea.left, workArea.right - width);
    const int32_t top = std::clamp(reader.top, workArea.top, workArea.bottom - height);
    return Rect{left, top, left + width, top + height};
}

bool LiesWithin(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
