#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device_context.h"
#include "platform/handles.h"

// A value of the reader's own beside the product's: where the main window was when the reader
// last closed, as the text "left,top,width,height" in screen pixels.
inline constexpr const char16_t* WINDOW_PLACEMENT_VALUE = u"WindowPlacement";

// The main window is never smaller than this, in logical pixels: below it the menu bar and a
// line of the page no longer fit, and a frame that small is hard to find and grab again.
inline constexpr int MAIN_WINDOW_MIN_WIDTH = 240;
inline constexpr int MAIN_WINDOW_MIN_HEIGHT = 200;

// The text of a frame, and the frame of a text: four decimal numbers separated by commas, a
// width and height above 0. Nothing for any other text.
std::u16string FormatWindowPlacement(const Rect& frame);
std::optional<Rect> ParseWindowPlacement(std::u16string_view text);

// The frame of a window with no placement of its own, in the screen's logical pixels (so the same
// at any scale factor): a reading column of a comfortable width, at most nine tenths of the
// area's width, four fifths of its height, centred in it.
constexpr int READING_COLUMN_WIDTH = 640;
constexpr int AREA_WIDTH_SHARE_NUMERATOR = 9;
constexpr int AREA_HEIGHT_SHARE_NUMERATOR = 8;
constexpr int AREA_SHARE_DENOMINATOR = 10;
Rect FirstStartFrame(const Rect& workArea);

// Puts the window where the stored placement says, when that frame fits on a screen that is
// there now; otherwise (or with none stored) at FirstStartFrame of its screen's work area. A
// stored frame smaller than the main window may be grows to the smallest size from its top left
// corner first.
void RestoreWindowPlacement(WindowHandle window);

// Stores the window's frame as the placement, for the next start.
void StoreWindowPlacement(WindowHandle window);
