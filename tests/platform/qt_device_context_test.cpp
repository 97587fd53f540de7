/*
 * Draws into a white 200 by 80 image through the Windows-style device-context calls of
 * QtDeviceContext and checks the pixels, counting a pixel as ink when its grey level is below 160.
 * The fixture creates a font with a 32-pixel character height from a family that covers Hebrew. It
 * keeps that font selected for the whole test and restores the previous font before deleting it.
 * Extent and Draw measure and draw through that context. Two standalone tests cover when a context
 * makes its face and how out-of-range heights are bounded.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFontDatabase>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_font.h"

namespace {

// Colours keep red in the lowest byte and green in the next: YELLOW is RED plus 0xFF00, and the
// tests compare them with Qt::red and Qt::yellow.
constexpr ColorRef WHITE = 0x00FFFFFF;
constexpr ColorRef RED = 0x000000FF;
constexpr ColorRef YELLOW = 0x0000FFFF;
constexpr int IMAGE_WIDTH = 200;
constexpr int IMAGE_HEIGHT = 80;

// An ink pixel: clearly darker than the white page.
bool IsInk(QRgb pixel) { return qGray(pixel) < 160; }

// A bounding box of ink. A value of -1 in every field means no ink pixel was found, and right and
// bottom lie one past the last ink column and row.
struct InkBox {
    int left = -1;
    int top = -1;
    int right = -1; // exclusive
    int bottom = -1;
};

InkBox FindInk(const QImage& image)
{
    InkBox box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsInk(image.pixel(x, y))) {
                continue;
            }
            // The first ink pixel sets left and top outright, and later ones only lower them: ink
            // at columns 3 to 5 gives left 3 and right 6.
            box.left = box.left < 0 ? x : std::min(box.left, x);
            box.top = box.top < 0 ? y : std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box;
}

// Counts the pixels where exactly one image has ink, so only shapes are compared, not colours; b
// must be at least as large as a.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (IsInk(a.pixel(x, y)) != IsInk(b.pixel(x, y))) {
                ++differing;
            }
        }
    }
    return differing;
}

class QtDeviceContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        image = QImage(IMAGE_WIDTH, IMAGE_HEIGHT, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
        ASSERT_FALSE(hebrew.isEmpty()) << "no font covers Hebrew";
        // A face whose letters differ clearly; any Hebrew face serves.
        QString face = hebrew.contains("David CLM") ? QString("David CLM") : hebrew.first();
        LogFont description{};
        // A negative height asks for a 32-pixel character height rather than a cell height, as the
        // height-sign test below checks.
        description.height = -32;
        description.weight = FW_NORMAL;
        // Copies at most LF_FACESIZE - 1 units, so the zeroed description keeps a terminator after
        // the longest face name.
        face.toStdU16String().copy(description.faceName, LF_FACESIZE - 1);
        font = CreateFontIndirect(&description);
        // The font selected before is kept so that TearDown can select it back before the
        // fixture's font is deleted.
        previousFont = SelectObject(&dc, font);
    }
    void TearDown() override
    {
        SelectObject(&dc, previousFont);
        DeleteObject(font);
    }

    int Extent(const std::u16string& text)
    {
        Size size{};
        GetTextExtentPoint(&dc, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    }

    void Draw(const std::u16string& text, int x, int y)
    {
        // Right and bottom are the image's own size, not widths from x and y, so the rectangle
        // reaches the image's far corner.
        Rect rect{x, y, IMAGE_WIDTH, IMAGE_HEIGHT};
        DrawText(&dc, text.data(), static_cast<int>(text.size()), &rect, DT_SINGLELINE | DT_NOPREFIX);
    }

    QImage image;
    QtDeviceContext dc{&image};
    FontHandle font = nullptr;
    FontHandle previousFont = nullptr;
};

TEST_F(QtDeviceContextTest, HebrewLettersStayInStoredOrder)
{
    const std::u16string alef = u"\u05D0";
    const std::u16string vav = u"\u05D5";
    // Drawn together, the pair is one run; drawn separately, each letter is placed by hand, first
    // in stored order and then reversed.
    Draw(alef + vav, 10, 10);
    QImage together = image;

    image.fill(Qt::white);
    Draw(alef, 10, 10);
    Draw(vav, 10 + Extent(alef), 10);
    QImage storedOrder = image;

    image.fill(Qt::white);
    Draw(vav, 10, 10);
    Draw(alef, 10 + Extent(vav), 10);
    QImage readingOrder = image;

    int fromStored = DifferingPixels(together, storedOrder);
    int fromReading = DifferingPixels(together, readingOrder);
    // Above 50 pixels the two orders truly differ, and the joint drawing must be at least five
    // times closer to stored order: with 60 pixels differing from reading order, at most 11 may
    // differ from stored order.
    EXPECT_GT(fromReading, 50);
    EXPECT_LT(fromStored * 5, fromReading);
}

TEST_F(QtDeviceContextTest, InkStaysInsideTheMeasuredBox)
{
    const std::u16string text = u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD";
    const int x = 20;
    const int y = 10;
    Draw(text, x, y);
    InkBox ink = FindInk(image);
    TextMetrics metrics{};
    GetTextMetrics(&dc, &metrics);
    int extent = Extent(text);
    ASSERT_GE(ink.left, 0);
    // This allows one pixel of slack on either side of the measured extent. The ink must also
    // reach past three quarters of the extent, so the extent is not much wider than the text.
    EXPECT_GE(ink.left, x - 1);
    EXPECT_LE(ink.right, x + extent + 1);
    EXPECT_GT(ink.right, x + extent * 3 / 4);
    EXPECT_GE(ink.top, y);
    EXPECT_LE(ink.bottom, y + metrics.height);
}

TEST_F(QtDeviceContextTest, FitCountIsTheLongestPrefixWithinTheWidth)
{
    const std::u16string text = u"\u05D1\u05E8\u05D0\u05E9\u05D9\u05EA \u05D1\u05E8\u05D0 \u05D0\u05DC\u05D4\u05D9\u05DD";
    const int count = static_cast<int>(text.size());
    std::vector<int> prefix(count + 1, 0);
    for (int n = 1; n <= count; ++n) {
        prefix[n] = Extent(text.substr(0, n));
    }
    // Widths step by 3 from 0 to just past the full extent. For each width, fit must be the
    // longest prefix whose own measured extent fits within it: if prefixes measure 0, 9, 20 and so
    // on, width 12 must give fit 1.
    for (int maxExtent = 0; maxExtent <= prefix[count] + 3; maxExtent += 3) {
        int fit = -1;
        GetTextExtentExPoint(&dc, text.data(), count, maxExtent, &fit, nullptr);
        ASSERT_GE(fit, 0);
        EXPECT_LE(prefix[fit], maxExtent) << "width " << maxExtent;
        if (fit < count) {
            EXPECT_GT(prefix[fit + 1], maxExtent) << "width " << maxExtent;
        }
    }
}

TEST_F(QtDeviceContextTest, HeightSignPicksCharacterOrCellHeight)
{
    LogFont description{};
    // A positive height is the cell height, landing within a pixel of 30. A negative one is the
    // character height, so its cell comes out taller.
    description.height = 30;
    FontHandle cell = CreateFontIndirect(&description);
    description.height = -30;
    FontHandle character = CreateFontIndirect(&description);
    TextMetrics cellMetrics{};
    TextMetrics characterMetrics{};
    SelectObject(&dc, cell);
    GetTextMetrics(&dc, &cellMetrics);
    SelectObject(&dc, character);
    GetTextMetrics(&dc, &characterMetrics);
    EXPECT_NEAR(cellMetrics.height, 30, 1);
    EXPECT_GT(characterMetrics.height, cellMetrics.height);
    // The fixture's font is selected back first, so neither font about to be deleted is still
    // selected.
    SelectObject(&dc, font);
    DeleteObject(cell);
    DeleteObject(character);
}

// A context makes its font's face only when it first measures or draws: whatever was selected
// last is what it measures with, the stock font when nothing else was.
TEST(QtDeviceContextFaceTest, MeasuresWithTheFontSelectedLast)
{
    QImage image(IMAGE_WIDTH, IMAGE_HEIGHT, QImage::Format_RGB32);
    const TextMetrics stock = FontFaceFor(GetSystemFont()->logFont)->textMetrics;
    LogFont description{};
    // Asks for a character height 20 pixels above the stock height; the assertion below confirms
    // the two heights really differ.
    description.height = -(stock.height + 20);
    FontHandle large = CreateFontIndirect(&description);
    const TextMetrics largeMetrics = FontFaceFor(large->logFont)->textMetrics;
    ASSERT_NE(largeMetrics.height, stock.height);

    struct Case {
        const char* name;
        bool measureFirst;
        bool selectLarge;
        bool selectStockBack;
        int height;
    } const cases[] = {
        {"nothing selected", false, false, false, stock.height},
        {"large selected", false, true, false, largeMetrics.height},
        {"large selected after measuring with the stock font", true, true, false, largeMetrics.height},
        {"stock selected back before any use", false, true, true, stock.height},
        {"stock selected back after measuring with it", true, true, true, stock.height},
    };
    for (const Case& c : cases) {
        // A fresh context for each case, so each one decides anew when its face is made.
        QtDeviceContext dc{&image};
        if (c.measureFirst) {
            TextMetrics first{};
            GetTextMetrics(&dc, &first);
            ASSERT_EQ(first.height, stock.height) << c.name;
        }
        FontHandle previous = c.selectLarge ? SelectObject(&dc, large) : nullptr;
        if (c.selectStockBack) {
            SelectObject(&dc, previous);
        }
        TextMetrics metrics{};
        GetTextMetrics(&dc, &metrics);
        EXPECT_EQ(metrics.height, c.height) << c.name;
        Size size{};
        GetTextExtentPoint(&dc, u"abc", 3, &size);
        EXPECT_EQ(size.cy, c.height) << c.name;
        if (c.selectLarge && !c.selectStockBack) {
            SelectObject(&dc, previous);
        }
    }
    DeleteObject(large);
}

// A description may hold any 32-bit height; beyond the bound it makes the font of the bound.
TEST(QtFontTest, HeightsAtTheEdgesMakeTheFontOfTheBound)
{
    struct Case {
        int32_t height;
        int32_t same;
    };
    const Case cases[] = {
        {INT32_MAX, MAX_FONT_PIXEL_SIZE},
        {MAX_FONT_PIXEL_SIZE + 1, MAX_FONT_PIXEL_SIZE},
        {INT32_MIN, -MAX_FONT_PIXEL_SIZE},
        {-MAX_FONT_PIXEL_SIZE - 1, -MAX_FONT_PIXEL_SIZE},
    };
    for (const Case& c : cases) {
        LogFont description{};
        description.height = c.height;
        LogFont bound{};
        bound.height = c.same;
        // Each height past the bound, up to the extremes of int32_t, must give the same pixel size
        // as the bound with the same sign.
        EXPECT_EQ(FontFromDescription(description).pixelSize(), FontFromDescription(bound).pixelSize())
            << "height " << c.height;
    }
    LogFont lowest{};
    lowest.height = INT32_MIN;
    // INT32_MIN has no positive counterpart in 32 bits, yet as a character height it still yields
    // a pixel size of exactly the bound.
    EXPECT_EQ(FontFromDescription(lowest).pixelSize(), MAX_FONT_PIXEL_SIZE) << "the em height itself";
}

TEST_F(QtDeviceContextTest, TextStandsOnItsBackgroundColour)
{
    SetTextColor(&dc, RED);
    EXPECT_EQ(SetBkColor(&dc, YELLOW), WHITE);
    const std::u16string text = u"\u05D0\u05D1";
    Draw(text, 10, 10);
    // The background fills the text's cell from its top-left corner and stops before one pixel
    // past the extent.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(10 + Extent(text) + 1, 10), QColor(Qt::white));
    bool redInk = false;
    for (int y = 10; y < 60 && !redInk; ++y) {
        for (int x = 10; x < 10 + Extent(text); ++x) {
            QColor pixel = image.pixelColor(x, y);
            redInk = redInk || (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60);
        }
    }
    EXPECT_TRUE(redInk);
}

TEST_F(QtDeviceContextTest, CentredRunInARectAsWideAsItself)
{
    const std::u16string text = u"\u05D0\u05D1\u05D2";
    int extent = Extent(text);
    TextMetrics metrics{};
    GetTextMetrics(&dc, &metrics);
    SetBkColor(&dc, YELLOW);
    // A rectangle exactly one extent wide and one line high: centring must neither shift the run
    // nor let its background spill outside.
    Rect rect{30, 5, 30 + extent, 5 + metrics.height};
    DrawText(&dc, text.data(), 3, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(image.pixelColor(30, 5), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(29, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(30 + extent, 5), QColor(Qt::white));
}

TEST_F(QtDeviceContextTest, OnePixelRuleWithBlackBrushAndPen)
{
    BrushHandle previous = SelectObject(&dc, GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(previous, GetStockObject(WHITE_BRUSH));
    // The rectangle spans 10 to 60 and 5 to 6 with right and bottom exclusive, so it is one row,
    // columns 10 through 59, drawn black.
    Rectangle(&dc, 10, 5, 60, 6);
    SelectObject(&dc, previous);
    EXPECT_EQ(image.pixelColor(10, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(59, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(60, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(9, 5), QColor(Qt::white));
}

TEST_F(QtDeviceContextTest, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    // A solid pen of width 0 draws one-pixel edges at columns and rows 10 and 19. The brush fills
    // the inside, and column 20 is left white.
    PenHandle pen = CreatePen(PS_SOLID, 0, RED);
    BrushHandle brush = CreateSolidBrush(YELLOW);
    PenHandle oldPen = SelectObject(&dc, pen);
    BrushHandle oldBrush = SelectObject(&dc, brush);
    Rectangle(&dc, 10, 10, 20, 20);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(19, 19), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::white));
    SelectObject(&dc, oldPen);
    SelectObject(&dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST_F(QtDeviceContextTest, MemoryContextCopiesItsBitmap)
{
    DeviceContextHandle memory = CreateCompatibleDC(&dc);
    BitmapHandle bitmap = CreateCompatibleBitmap(&dc, 4, 3);
    ASSERT_NE(bitmap, nullptr);
    // A fresh memory context holds no bitmap yet, so the previous one returned is null.
    EXPECT_EQ(SelectObject(memory, bitmap), nullptr);
    BrushHandle red = CreateSolidBrush(RED);
    Rect all{0, 0, 4, 3};
    FillRect(memory, &all, red);
    // The 4 by 3 red block lands at columns 50 to 53 and rows 40 to 42.
    EXPECT_TRUE(BitBlt(&dc, 50, 40, 4, 3, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(image.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(53, 42), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(54, 42), QColor(Qt::white));
    DeleteDC(memory);
    DeleteObject(bitmap);
    DeleteObject(red);
}

TEST_F(QtDeviceContextTest, DrawingCallsTellTheWindow)
{
    int drawn = 0;
    QtDeviceContext watched(&image, [&drawn] { ++drawn; });
    Rect band{0, 0, 10, 10};
    FillRect(&watched, &band, GetStockObject(BLACK_BRUSH));
    DrawText(&watched, u"\u05D0", 1, &band, DT_SINGLELINE);
    Rectangle(&watched, 0, 0, 5, 5);
    Size size{};
    GetTextExtentPoint(&watched, u"\u05D0", 1, &size);
    // FillRect, DrawText and Rectangle each notify once, and measuring does not.
    EXPECT_EQ(drawn, 3);
}

TEST_F(QtDeviceContextTest, StockBrushesAndPixelsPerInch)
{
    Rect band{0, 0, IMAGE_WIDTH, 5};
    FillRect(&dc, &band, GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(image.pixelColor(IMAGE_WIDTH - 1, 4), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(0, 5), QColor(Qt::white));
    EXPECT_EQ(GetStockObject(1), nullptr);
    EXPECT_GT(GetDeviceCaps(&dc, LOGPIXELSY), 0);
}

} // namespace
