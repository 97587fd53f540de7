#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/handles.h"
#include "state/app_state.h"
#include "view/page_colours.h"
#include "view/style_fonts.h"

// The reading view: one article laid out into lines for the view's font and page, painted from
// the line table, scrolled by rows.
//
// Rows: every line is a row; a line whose flags keep PARA_BLANK_ROW_AFTER is followed by one
// blank row of its own height. topLine, lastTopLine and rowCount count rows, not lines.

constexpr uint16_t LINE_TABLE_STEP = 128;
constexpr uint16_t INITIAL_LINE_CAPACITY = 100;

// LayoutArticle results.
constexpr uint16_t LAYOUT_DONE = 0;                 // laid out; the view holds the text
constexpr uint16_t LAYOUT_NO_TEXT = 2;              // no buffer was handed over
constexpr uint16_t LAYOUT_BAD_FIRST_RECORD = 0xFFFC; // the first record cannot start an article
constexpr uint16_t LAYOUT_OUT_OF_MEMORY = 0xFFFE;   // the line table or a reversed copy could not grow
// Any view operation called without a view (or painting without text or lines).
constexpr int VIEW_MISSING = -1;
// ResizeArticleView: a width or height not above 0; nothing changed.
constexpr int RESIZE_BAD_SIZE = -5;

// GetResumeOffset without a view: beyond the end of any article, so nothing is found in it.
constexpr uint16_t RESUME_PAST_END = 0xFFFF;

constexpr ColorRef HIGHLIGHT_TEXT = DAY_COLOURS.highlight.text;
constexpr ColorRef HIGHLIGHT_BACKGROUND = DAY_COLOURS.highlight.ground;

// Paint options of PaintWindow and RepaintView.
constexpr unsigned PAINT_PAGE = 0x001;
constexpr unsigned PAINT_ERASE = 0x100;
constexpr unsigned PAINT_ALL = 0x1FF;

// DrawText format of every text run: one line, centred in a rectangle as large as the text.
constexpr unsigned TEXT_RUN_FORMAT = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

struct LineRecord {
    uint16_t textOffset; // offset in text of the stored run (of the label, left to right)
    uint16_t length;     // characters of the run, label not counted; 0 for a rule
    uint16_t x;          // left edge of the run in window pixels
    uint16_t labelWidth; // hanging label column on a labelled paragraph's first line, else 0
    uint16_t width;      // run width in pixels (rule length for a rule)
    uint16_t height;     // row height
    uint8_t flags;       // the paragraph's flags; PARA_BLANK_ROW_AFTER only on its last line
};

// The user's selection: reading positions (view/text_selection.h) where it was begun and where
// it now ends; equal positions select nothing.
struct TextSelection {
    uint16_t anchor;
    uint16_t focus;
};

// What the left button is doing on the page (view/page_mouse.h).
enum class PressKind : uint8_t {
    NONE,      // not held
    TAP,       // held, not yet moved past the drag distance: a tap when released
    SELECTING, // dragging out the selection
    HANDLED,   // a double or triple click chose a word or a verse; its release does nothing
};

struct PagePress {
    PressKind kind;
    int x; // where the press was, in window pixels
    int y;
    uint16_t anchor;   // the reading position pressed at, where a drag's selection begins
    bool tapPaged;     // the last tap turned the page, from pagedFrom
    uint16_t pagedFrom;
};

struct ArticleView {
    LineRecord* lines;      // lineCapacity + 1 records, the one after the last line all zero
    DeviceContextHandle dc; // not owned
    uint8_t* text;          // the article buffer, owned (malloc'd)
    int32_t rowsDrawn;
    StyleFonts fonts; // the view's copy of the font settings and its font cache
    int32_t pageLeft;
    int32_t pageTop;
    int32_t pageWidth;
    int32_t pageHeight;
    uint16_t topLine;
    uint16_t rowCount;
    uint16_t lineCount;
    uint16_t lineCapacity;
    uint16_t lastTopLine;
    uint16_t selStart; // highlighted stored range [selStart, selEnd); both 0: none
    uint16_t selEnd;
    bool selectionUntilKey; // the selection marks a place gone to: the next key takes it away
    TextSelection selection; // the user's, kept through layouts of the same text
    PagePress press;
};

// --- creation, layout, fonts (view/article_view.cpp, view/layout*.cpp, view/view_fonts.cpp) ---

// A new view drawing into `dc`; page from `pageRect` when given. Null without a dc or memory.
ArticleView* CreateArticleView(DeviceContextHandle dc, const Rect* pageRect, const FontSettings* settings,
                               int initialCapacity);

// Lays the same text out for a new page size. -1 no view, -5 a size not above 0, else the
// result of LayoutArticle.
int ResizeArticleView(ArticleView* view, int pageWidth, int pageHeight);

// Lays `text` (a malloc'd article buffer, taken over) out into lines. With replace the buffer
// held before is freed. Returns a LAYOUT_* code, or -1 without a view.
int LayoutArticle(ArticleView* view, uint8_t* text, bool replace);

// Frees text, lines and fonts; the view itself too with freeView.
void FreeArticleView(ArticleView* view, bool freeView);

int ComputeLastTopLine(ArticleView* view);

// Puts topLine on the row of the first line whose run holds `offset` (ends included), at most
// lastTopLine. 1 when found, 0 otherwise.
int ScrollToOffset(ArticleView* view, uint16_t offset);

// SelectStyleFont of the view's fonts in the view's dc; null without a view.
FontHandle SelectStyleFont(ArticleView* view, unsigned flags);

// How many of `count` letter-code characters fit in `width` pixels: the count and their width
// come back in place. Measured without the display reversal.
void MeasureFit(DeviceContextHandle dc, const uint8_t* text, int* width, int* count);

// --- painting, scrolling, paging (view/paint.cpp, view/selection.cpp, view/scrolling.cpp) ---

int PaintPage(ArticleView* view, bool erase);
int PaintSelection(ArticleView* view);
void HighlightRun(ArticleView* view, const uint8_t* text, const uint8_t* run, int count, int x, int y);
int ScrollView(ArticleView* view, int delta);
// Rows a page step moves in the paging mode at `modeShift` of the option word (KEY_PAGING_SHIFT
// or TAP_PAGING_SHIFT): half of rowsDrawn in modes 2 and 4, else rowsDrawn - 1 (-1 before any
// paint).
int PageStep(const ArticleView* view, int modeShift);
int PageHitTest(const ArticleView* view, int x, int y);
int TapToPage(WindowHandle window, ArticleView* view, int x, int y);
uint16_t GetResumeOffset(const ArticleView* view);
int ChangeFont(ArticleView* view, const FontSettings* settings);

void DrawTextRun(DeviceContextHandle dc, const uint8_t* text, int count, int x, int y, int width, int height);
void DrawTextRunColored(DeviceContextHandle dc, const uint8_t* text, int count, int x, int y, int width, int height,
                        ColorRef textColor, ColorRef backgroundColor);
void FillWithStockBrush(DeviceContextHandle dc, int left, int top, int width, int height, int stockBrush);
// Fills with a solid brush of `colour`; nothing when the brush cannot be made.
void FillWithColour(DeviceContextHandle dc, int left, int top, int width, int height, ColorRef colour);

// --- the main window (view/view_window.cpp) ---

// Paints appState.view for a paint request: without `dc` inside the window's paint cycle.
void PaintWindow(DeviceContextHandle dc, WindowHandle window, unsigned options);
// Paints the view now (window null: the main window) and brings the scroll bar up to date.
void RepaintView(WindowHandle window, unsigned options);
// Range 0..lastTopLine and position topLine of the window's scroll bar, when the option word
// asks for a scroll bar.
void UpdateScrollBar(WindowHandle window);
