#include "tests/support/test_device_context.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int ASCENT_NUMERATOR = 3;
constexpr int ASCENT_DENOMINATOR = 4;

int UnitCount(const char16_t* text, int count)
{
    if (count >= 0) {
        return count;
    }
    return static_cast<int>(std::char_traits<char16_t>::length(text));
}

} // namespace

TestDeviceContext::TestDeviceContext()
    : fontHandle_(GetSystemFont()),
      font_(GetSystemFont()->logFont),
      penHandle_(GetStockBlackPen()),
      pen_(*GetStockBlackPen()),
      brushHandle_(GetStockObject(WHITE_BRUSH)),
      brush_(*GetStockObject(WHITE_BRUSH))
{
}

int TestDeviceContext::TextHeight(const LogFont& font)
{
    return font.height == 0 ? DEFAULT_FONT_CELL_HEIGHT : std::abs(font.height);
}

int TestDeviceContext::CharWidth(const LogFont& font) { return std::max(1, TextHeight(font) / 2); }

void TestDeviceContext::Clear()
{
    textRuns.clear();
    rectangles.clear();
    fills.clear();
    blits.clear();
    fontSelections = 0;
}

FontHandle TestDeviceContext::SelectFont(FontHandle font)
{
    if (font == nullptr) {
        return nullptr;
    }
    ++fontSelections;
    FontHandle previous = fontHandle_;
    fontHandle_ = font;
    font_ = font->logFont;
    return previous;
}

PenHandle TestDeviceContext::SelectPen(PenHandle pen)
{
    if (pen == nullptr) {
        return nullptr;
    }
    PenHandle previous = penHandle_;
    penHandle_ = pen;
    pen_ = *pen;
    return previous;
}

BrushHandle TestDeviceContext::SelectBrush(BrushHandle brush)
{
    if (brush == nullptr) {
        return nullptr;
    }
    BrushHandle previous = brushHandle_;
    brushHandle_ = brush;
    brush_ = *brush;
    return previous;
}

BitmapHandle TestDeviceContext::SelectBitmap(BitmapHandle bitmap)
{
    if (bitmap == nullptr) {
        return nullptr;
    }
    BitmapHandle previous = bitmap_;
    bitmap_ = bitmap;
    return previous;
}

TextMetrics TestDeviceContext::GetTextMetrics()
{
    int height = TextHeight(font_);
    int ascent = height * ASCENT_NUMERATOR / ASCENT_DENOMINATOR;
    return TextMetrics{height, ascent, height - ascent, CharWidth(font_), height};
}

bool TestDeviceContext::GetTextExtentExPoint(const char16_t* text, int count, int maxExtent, int* fit, Size* size)
{
    int units = UnitCount(text, count);
    int width = CharWidth(font_);
    lastMeasured.assign(text, static_cast<size_t>(units));
    if (fit != nullptr) {
        *fit = std::clamp(maxExtent / width, 0, units);
    }
    if (size != nullptr) {
        *size = Size{units * width, TextHeight(font_)};
    }
    return true;
}

int TestDeviceContext::DrawText(const char16_t* text, int count, const Rect& rect, unsigned format)
{
    int units = UnitCount(text, count);
    int width = units * CharWidth(font_);
    int height = TextHeight(font_);
    int x = rect.left;
    if ((format & DT_CENTER) != 0) {
        x = rect.left + (rect.right - rect.left - width) / 2;
    } else if ((format & DT_RIGHT) != 0) {
        x = rect.right - width;
    }
    int y = rect.top;
    if ((format & DT_VCENTER) != 0) {
        y = rect.top + (rect.bottom - rect.top - height) / 2;
    } else if ((format & DT_BOTTOM) != 0) {
        y = rect.bottom - height;
    }
    textRuns.push_back(TextRun{sequence_++, std::u16string(text, static_cast<size_t>(units)), rect, x, y, format,
                               textColor_, bkColor_, font_});
    return height;
}

ColorRef TestDeviceContext::SetTextColor(ColorRef color)
{
    ColorRef previous = textColor_;
    textColor_ = color;
    return previous;
}

ColorRef TestDeviceContext::SetBkColor(ColorRef color)
{
    ColorRef previous = bkColor_;
    bkColor_ = color;
    return previous;
}

bool TestDeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    rectangles.push_back(RectangleCall{sequence_++, Rect{left, top, right, bottom}, pen_, brush_});
    return true;
}

bool TestDeviceContext::FillRect(const Rect& rect, BrushHandle brush)
{
    if (brush == nullptr) {
        return false;
    }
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
    blits.push_back(Blit{sequence_++, x, y, width, height, source, sourceX, sourceY, rop});
    return true;
}

int TestDeviceContext::GetDeviceCaps(int index)
{
    return index == LOGPIXELSX || index == LOGPIXELSY ? TEST_PIXELS_PER_INCH : 0;
}
