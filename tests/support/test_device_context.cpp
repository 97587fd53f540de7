/*
 * Every metric comes from the selected font's height alone, so the expected pixel positions can be
 * worked out by hand. Each drawing call appends to its own list and takes the next value of one
 * running sequence counter, which lets a test compare the order of calls across text runs,
 * rectangles, fills and blits. Memory contexts are freshly allocated test contexts, and each one
 * is counted.
 */
#include "tests/support/test_device_context.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The ascent is three quarters of the height in integer division: height 16 gives ascent 12 and
// descent 4, and height 15 gives 11 and 4.
constexpr int ASCENT_NUMERATOR = 3;
constexpr int ASCENT_DENOMINATOR = 4;

} // namespace

int TestDeviceContext::TextHeight(const LogFont& font)
{
    // Height 0 takes the default cell height; -16 and 16 both give 16.
    return font.height == 0 ? DEFAULT_FONT_CELL_HEIGHT : std::abs(font.height);
}

// Heights of 0 or 1 halve to 0, so the width is held at 1.
int TestDeviceContext::CharWidth(const LogFont& font) { return std::max(1, TextHeight(font) / 2); }

void TestDeviceContext::Clear()
{
    // The sequence counter, memoryContextsCreated and lastMeasured are not reset, so sequence
    // numbers keep rising across clears.
    textRuns.clear();
    rectangles.clear();
    fills.clear();
    blits.clear();
    fontSelections = 0;
}

void TestDeviceContext::FontSelected()
{
    ++fontSelections;
}

TextMetrics TestDeviceContext::GetTextMetrics()
{
    int height = TextHeight(logFont_);
    int ascent = height * ASCENT_NUMERATOR / ASCENT_DENOMINATOR;
    return TextMetrics{height, ascent, height - ascent, CharWidth(logFont_), height};
}

bool TestDeviceContext::GetTextExtentExPoint(const char16_t* text, int count, int maxExtent, int* fit, Size* size)
{
    int units = UnitCount(text, count);
    int width = CharWidth(logFont_);
    lastMeasured.assign(text, static_cast<size_t>(units));
    if (fit != nullptr) {
        *fit = std::clamp(maxExtent / width, 0, units);
    }
    if (size != nullptr) {
        *size = Size{units * width, TextHeight(logFont_)};
    }
    return true;
}

int TestDeviceContext::DrawText(const char16_t* text, int count, const Rect& rect, unsigned format)
{
    int units = UnitCount(text, count);
    int width = units * CharWidth(logFont_);
    int height = TextHeight(logFont_);
    // The run records both the rectangle it was given and the origin worked out from the format,
    // so tests can check either one.
    auto [x, y] = TextOrigin(rect, format, width, height);
    textRuns.push_back(TextRun{sequence_++, std::u16string(text, static_cast<size_t>(units)), rect, x, y, format,
                               textColor_, bkColor_, logFont_});
    return height;
}

bool TestDeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    rectangles.push_back(RectangleCall{sequence_++, Rect{left, top, right, bottom}, pen_, brush_});
    return true;
}

bool TestDeviceContext::FillRect(const Rect& rect, BrushHandle brush)
{
    // With a null brush, nothing is recorded and the call fails.
    if (brush == nullptr) {
        return false;
    }
    // The brush is copied by value, so the record keeps the colour in use at the time of the call.
    fills.push_back(Fill{sequence_++, rect, *brush});
    return true;
}

DeviceContextHandle TestDeviceContext::CreateCompatibleDC()
{
    ++memoryContextsCreated;
    return new TestDeviceContext();
}

bool TestDeviceContext::BitBlt(int x, int y, int width, int height, DeviceContextHandle source, int sourceX,
                               int sourceY, uint32_t rop)
{
    auto* memory = dynamic_cast<TestDeviceContext*>(source);
    // The source bitmap is recorded only when the source is a test context; any other source
    // records null.
    BitmapHandle sourceBitmap = memory != nullptr ? memory->bitmap_ : nullptr;
    blits.push_back(Blit{sequence_++, x, y, width, height, source, sourceX, sourceY, rop, sourceBitmap});
    return true;
}

int TestDeviceContext::GetDeviceCaps(int index)
{
    // Only the two pixels-per-inch indexes have an answer; every other index gives 0.
    return index == LOGPIXELSX || index == LOGPIXELSY ? TEST_PIXELS_PER_INCH : 0;
}
