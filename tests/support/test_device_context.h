#pragma once

#include <string>
#include <vector>

#include "platform/device_context_state.h"

// A device context with fixed metrics that records what is drawn.
//
// Metrics: a font's text height is the magnitude of its description's height (the default cell
// height for 0), whatever the sign; ascent is three quarters of it, descent the rest. Every
// character is height / 2 pixels wide (at least 1), so the extent of n characters is
// n * (height / 2) by height. The maximum character width is reported as the full height, so that
// code using it cannot be confused with code using the character width. LOGPIXELSX/Y are
// TEST_PIXELS_PER_INCH.
//
// DrawText places its text in the rectangle by the format as a real context does and records the
// rectangle it was given together with the text and the colours.
class TestDeviceContext : public DeviceContextState {
public:
    static constexpr int TEST_PIXELS_PER_INCH = 96;

    struct TextRun {
        int sequence;
        std::u16string text;
        Rect rect;    // the rectangle passed to DrawText
        int x;        // where the text starts after alignment
        int y;
        unsigned format;
        ColorRef textColor;
        ColorRef bkColor;
        LogFont font;
    };
    struct RectangleCall {
        int sequence;
        Rect rect;
        PlatformPen pen;
        PlatformBrush brush;
    };
    struct Fill {
        int sequence;
        Rect rect;
        PlatformBrush brush;
    };
    struct Blit {
        int sequence;
        int x;
        int y;
        int width;
        int height;
        DeviceContextHandle source;
        int sourceX;
        int sourceY;
        uint32_t rop;
        BitmapHandle sourceBitmap; // what the source had selected
    };


    static int CharWidth(const LogFont& font);
    static int TextHeight(const LogFont& font);

    void Clear();

    std::vector<TextRun> textRuns;
    std::vector<RectangleCall> rectangles;
    std::vector<Fill> fills;
    std::vector<Blit> blits;
    int fontSelections = 0; // SelectFont calls with a font
    std::u16string lastMeasured; // text of the last GetTextExtentExPoint
    int memoryContextsCreated = 0;

    const LogFont& CurrentFont() const { return logFont_; }
    FontHandle CurrentFontHandle() const { return fontHandle_; }
    BrushHandle CurrentBrush() const { return brushHandle_; }

    TextMetrics GetTextMetrics() override;
    bool GetTextExtentExPoint(const char16_t* text, int count, int maxExtent, int* fit, Size* size) override;
    int DrawText(const char16_t* text, int count, const Rect& rect, unsigned format) override;
    bool Rectangle(int left, int top, int right, int bottom) override;
    bool FillRect(const Rect& rect, BrushHandle brush) override;
    DeviceContextHandle CreateCompatibleDC() override;
    bool BitBlt(int x, int y, int width, int height, DeviceContextHandle source, int sourceX, int sourceY,
                uint32_t rop) override;
    int GetDeviceCaps(int index) override;

private:
    void FontSelected() override;
    int sequence_ = 0;
};
