/*
 * Draws the framed banner over the bottom of the page. FindHeadingRecords picks the records of the
 * heading and subheading that open the article. DrawHeadingBanner measures them in the small
 * coloured style font and centres them, one per row, in the box DrawBannerBox frames with
 * DrawFrameRings and fills. DrawTextBanner does the same for one Unicode line. Each drawing call
 * selects its font and then restores the font that was selected before.
 */
#include "search/heading_banner.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "store/records.h"

namespace {

constexpr unsigned SMALL_STYLE_WITH_COLOR = STYLE_WITH_COLOR | PARA_SMALL;
constexpr int BOX_PADDING = 8;        // beside the text's width, with two text heights
constexpr int BOX_BOTTOM_GAP = 2;     // between the box and the page's bottom edge
constexpr int BOX_FRAME_HEIGHT = 12;  // above the lines: the bottom gap, the frame and the ground

void FillLine(BannerLine* line, const uint8_t* record)
{
    if (line == nullptr) {
        return;
    }
    line->text = ParagraphText(record);
    // The length counts the bytes before the first zero, so the paragraph text is read as
    // zero-ended.
    line->length = static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(line->text)));
}

// Frames and fills the box of `lineCount` lines of `height` pixels, the widest `widest` pixels
// wide, over the bottom of the view's page; returns the ground inside the frame.
Rect DrawBannerBox(ArticleView* view, int lineCount, int height, int widest)
{
    DeviceContextHandle dc = view->dc;
    // Example: widest 200 and height 16 give 200 + 32 + 8 = 240 pixels, capped at the page's
    // width; on a 400-pixel page starting at 10, the box's left is 10 + 80 = 90.
    int boxWidth = std::min(widest + 2 * height + BOX_PADDING, static_cast<int>(view->pageWidth));
    Rect box{};
    box.left = view->pageLeft + (view->pageWidth - boxWidth) / 2;
    box.right = box.left + boxWidth;
    box.bottom = view->pageTop + view->pageHeight - BOX_BOTTOM_GAP;
    // The box's top lies lineCount * height + 12 above the page's bottom: two lines of 16 pixels
    // start 44 pixels up.
    box.top = view->pageTop + view->pageHeight - lineCount * height - BOX_FRAME_HEIGHT;

    const PageColours& colours = CurrentPageColours();
    // The rings go from outer to inner and each call shrinks `box`, so the fill and the rectangle
    // returned are the ground inside all five rings, five pixels in on every side.
    DrawFrameRings(dc, &box, colours.bannerOuterRing, BANNER_OUTER_RINGS);
    DrawFrameRings(dc, &box, colours.bannerMiddleRing, BANNER_MIDDLE_RINGS);
    DrawFrameRings(dc, &box, colours.bannerInnerRing, BANNER_INNER_RINGS);
    // Without a brush the ground stays unfilled, but the inner rectangle is still returned.
    if (BrushHandle ground = CreateSolidBrush(colours.banner.ground)) {
        FillRect(dc, &box, ground);
        DeleteObject(ground);
    }
    return box;
}

} // namespace

void FindHeadingRecords(const uint8_t* text, BannerLine* first, BannerLine* second)
{
    if (first != nullptr) {
        *first = {};
    }
    if (second != nullptr) {
        *second = {};
    }
    const uint8_t* record = text;
    if (record[0] == HEADING_FLAGS) {
        FillLine(first, record);
        record = NextParagraphRecord(record);
    }
    // The subheading is looked for in the record after a heading, or in the first record when
    // there is none.
    if (record[0] == SUBHEADING_FLAGS) {
        FillLine(second, record);
    }
}

void DrawFrameRings(DeviceContextHandle dc, Rect* rectangle, ColorRef colour, int count)
{
    PenHandle pen = CreatePen(PS_SOLID, 0, colour);
    PenHandle previous = SelectObject(dc, pen);
    for (int ring = 0; ring < count; ++ring) {
        // With no pen nothing is outlined, but the rectangle still shrinks, so the caller's layout
        // stays the same.
        if (pen != nullptr) {
            Rectangle(dc, rectangle->left, rectangle->top, rectangle->right, rectangle->bottom);
        }
        ++rectangle->left;
        ++rectangle->top;
        --rectangle->right;
        --rectangle->bottom;
    }
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void DrawHeadingBanner(ArticleView* view)
{
    if (view == nullptr || view->text == nullptr) {
        return;
    }
    BannerLine lines[2];
    FindHeadingRecords(view->text, &lines[0], &lines[1]);
    if (lines[0].length == 0 && lines[1].length == 0) {
        return;
    }
    DeviceContextHandle dc = view->dc;
    FontHandle previousFont = SelectStyleFont(view, SMALL_STYLE_WITH_COLOR);
    const int lineCount = lines[0].length != 0 && lines[1].length != 0 ? 2 : 1;
    TextMetrics metrics{};
    GetTextMetrics(dc, &metrics);
    const int height = metrics.height;
    int widest = 0;
    for (BannerLine& line : lines) {
        if (line.length != 0) {
            // The page width is set as the limit; MeasureFit cuts length to the characters that
            // fit and width to their pixels.
            line.width = view->pageWidth;
            MeasureFit(dc, line.text, &line.width, &line.length);
            widest = std::max(widest, static_cast<int>(line.width));
        }
    }
    Rect box = DrawBannerBox(view, lineCount, height, widest);
    const int innerWidth = box.right - box.left;
    int top = box.top;
    // Absent lines take no row, so a lone subheading is drawn at the box's top, centred in the
    // inner width.
    for (const BannerLine& line : lines) {
        if (line.length != 0) {
            DrawTextRunColored(dc, line.text, line.length, box.left + (innerWidth - line.width) / 2, top, line.width,
                               height, CurrentPageColours().banner.text, CurrentPageColours().banner.ground);
            top += height;
        }
    }
    if (previousFont != nullptr) {
        SelectObject(dc, previousFont);
    }
}

void DrawTextBanner(ArticleView* view, std::u16string_view text)
{
    if (view == nullptr || text.empty()) {
        return;
    }
    DeviceContextHandle dc = view->dc;
    FontHandle previousFont = SelectStyleFont(view, SMALL_STYLE_WITH_COLOR);
    TextMetrics metrics{};
    GetTextMetrics(dc, &metrics);
    const int height = metrics.height;
    int fit = 0;
    // The fit is measured in reading order, so the part kept is the start of what is read.
    GetTextExtentExPoint(dc, text.data(), static_cast<int>(text.size()), view->pageWidth, &fit, nullptr);
    // The device context draws in display order: the part that fits, reversed.
    std::u16string shown(text.substr(0, static_cast<size_t>(fit)));
    std::reverse(shown.begin(), shown.end());
    Size extent{};
    GetTextExtentPoint(dc, shown.data(), static_cast<int>(shown.size()), &extent);

    Rect box = DrawBannerBox(view, 1, height, extent.cx);
    const int x = box.left + (box.right - box.left - extent.cx) / 2;
    Rect line{x, box.top, x + extent.cx, box.top + height};
    ColorRef previousText = SetTextColor(dc, CurrentPageColours().banner.text);
    ColorRef previousBackground = SetBkColor(dc, CurrentPageColours().banner.ground);
    DrawText(dc, shown.data(), static_cast<int>(shown.size()), &line, TEXT_RUN_FORMAT);
    // The background and text colours are restored in the reverse order of setting.
    SetBkColor(dc, previousBackground);
    SetTextColor(dc, previousText);
    if (previousFont != nullptr) {
        SelectObject(dc, previousFont);
    }
}
