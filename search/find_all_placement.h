#pragma once

#include "platform/device_context.h"

// Where the Find All dialog stands: beside the reader, so that the page stays in view while the
// list is open.

// The dialog's frame of `dialog`'s size (its position is not used) beside `reader`, wholly inside
// `workArea`. The left of the reader comes first, away from where the book's right-to-left lines
// start, then the right; where neither side has the room, the dialog goes to the work area's
// edge on the side with more of it, over the reader's edge as little as it can. A dialog larger
// than the work area is cut to it; its top is the reader's, moved down or up to fit.
Rect PlaceBeside(const Rect& dialog, const Rect& reader, const Rect& workArea);

// Whether `inner` lies wholly within `outer` (edges may touch).
bool LiesWithin(const Rect& inner, const Rect& outer);
