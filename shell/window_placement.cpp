/*
 * Turns the main window's frame into the stored text "left,top,width,height" and back, and places
 * the window from that text at start. RestoreWindowPlacement reads and parses the stored value,
 * grows it to the smallest size and checks that it fits on a screen. Any failed step falls back to
 * FirstStartFrame of the work area. StoreWindowPlacement writes the current frame back. Parsing
 * rejects any text whose far corner would overflow a 32-bit number.
 */
#include "shell/window_placement.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/window.h"
#include "shell/settings_store.h"

namespace {

constexpr int PLACEMENT_FIELDS = 4;
constexpr char16_t SEPARATOR = u',';

// The longest field: a sign and the ten digits of a 32-bit number.
constexpr size_t NUMBER_CAPACITY = 12;
// Four such fields, three commas and the NUL.
constexpr size_t PLACEMENT_CAPACITY = PLACEMENT_FIELDS * NUMBER_CAPACITY + PLACEMENT_FIELDS;

// A decimal number with an optional minus sign, nothing else.
std::optional<int32_t> ParseNumber(std::u16string_view text)
{
    char narrow[NUMBER_CAPACITY];
    if (text.empty() || text.size() > NUMBER_CAPACITY) {
        return std::nullopt;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // Units above 0x7F are refused before narrowing, so no wide unit can be cut down to an
        // ASCII digit.
        if (text[i] > 0x7F) {
            return std::nullopt;
        }
        narrow[i] = static_cast<char>(text[i]);
    }
    int32_t value = 0;
    // from_chars refuses a '+' or spaces and reports a value outside int32_t, so "2147483648"
    // fails.
    auto [end, status] = std::from_chars(narrow, narrow + text.size(), value);
    if (status != std::errc() || end != narrow + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The frame grown to the main window's smallest size, keeping its top left corner; nothing when
// the far corner would no longer be a number.
std::optional<Rect> AtLeastSmallestSize(const Rect& frame)
{
    // A stored 100x50 frame becomes 240x200 with the same top left corner.
    int width = std::max(frame.right - frame.left, MAIN_WINDOW_MIN_WIDTH);
    int height = std::max(frame.bottom - frame.top, MAIN_WINDOW_MIN_HEIGHT);
    constexpr int32_t LARGEST = std::numeric_limits<int32_t>::max();
    if (frame.left > LARGEST - width || frame.top > LARGEST - height) {
        return std::nullopt;
    }
    return Rect{frame.left, frame.top, frame.left + width, frame.top + height};
}

} // namespace

std::u16string FormatWindowPlacement(const Rect& frame)
{
    char text[PLACEMENT_CAPACITY];
    int length = std::snprintf(text, sizeof text, "%d,%d,%d,%d", frame.left, frame.top, frame.right - frame.left,
                               frame.bottom - frame.top);
    // snprintf returns a negative count on error, which gives empty text here.
    return std::u16string(text, text + std::max(length, 0));
}

std::optional<Rect> ParseWindowPlacement(std::u16string_view text)
{
    int32_t fields[PLACEMENT_FIELDS] = {};
    for (int i = 0; i < PLACEMENT_FIELDS; ++i) {
        // The first three fields end at the next comma and the last takes the rest:
        // "10,20,800,600" gives Rect{10,20,810,620}, while "10,20,800,600,5" fails because "600,5"
        // does not parse.
        size_t end = i + 1 < PLACEMENT_FIELDS ? text.find(SEPARATOR) : text.size();
        if (end == std::u16string_view::npos) {
            return std::nullopt;
        }
        std::optional<int32_t> number = ParseNumber(text.substr(0, end));
        if (!number) {
            return std::nullopt;
        }
        fields[i] = *number;
        text.remove_prefix(end == text.size() ? end : end + 1);
    }
    const auto [left, top, width, height] = fields;
    // The frame's far corner must be a number too.
    constexpr int32_t LARGEST = std::numeric_limits<int32_t>::max();
    if (width <= 0 || height <= 0 || left > LARGEST - width || top > LARGEST - height) {
        return std::nullopt;
    }
    return Rect{left, top, left + width, top + height};
}

Rect FirstStartFrame(const Rect& workArea)
{
    int areaWidth = workArea.right - workArea.left;
    int areaHeight = workArea.bottom - workArea.top;
    // A work area of 1920x1040 at 0,0 gives 640x832 at 640,104; an area only 600 wide caps the
    // width at 540 and gives left 30.
    int width = std::min(READING_COLUMN_WIDTH, areaWidth * AREA_WIDTH_SHARE_NUMERATOR / AREA_SHARE_DENOMINATOR);
    int height = areaHeight * AREA_HEIGHT_SHARE_NUMERATOR / AREA_SHARE_DENOMINATOR;
    int left = workArea.left + (areaWidth - width) / 2;
    int top = workArea.top + (areaHeight - height) / 2;
    return Rect{left, top, left + width, top + height};
}

void RestoreWindowPlacement(WindowHandle window)
{
    std::optional<Rect> frame;
    // The stored string belongs to the caller once read, so it is freed right after parsing.
    if (char16_t* stored = ReadProductString(WINDOW_PLACEMENT_VALUE)) {
        frame = ParseWindowPlacement(stored);
        std::free(stored);
    }
    if (frame) {
        frame = AtLeastSmallestSize(*frame);
    }
    if (!frame || !RectFitsOnScreen(*frame)) {
        frame = FirstStartFrame(GetWorkArea(window));
    }
    MoveWindow(window, frame->left, frame->top, frame->right - frame->left, frame->bottom - frame->top, true);
}

void StoreWindowPlacement(WindowHandle window)
{
    WriteProductString(WINDOW_PLACEMENT_VALUE, FormatWindowPlacement(GetWindowRect(window)).c_str());
}
