#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "platform/qt/advance_table.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_font.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "view/article_view.h"

namespace {

constexpr int32_t FONT_SIZE = 16;
constexpr int PAGE_HEIGHT = 100;
constexpr int EM_PIXELS = 16;

// Every unit the book's letter code gives under the Unicode mapping.
std::u16string BookUnits()
{
    std::u16string units;
    for (int code = 1; code <= UINT8_MAX; ++code) {
        units.push_back(LetterCodeUnit(static_cast<uint8_t>(code), FONT_ASCII_BASE_UNICODE));
    }
    return units;
}

bool TableDisagrees(const QString& family)
{
    QFont font(family);
    font.setPixelSize(EM_PIXELS);
    AdvanceTable table(font);
    const std::u16string units = BookUnits();
    return !table.Covers(units.data(), static_cast<int>(units.size()));
}

// A Hebrew face whose table and shaping disagree somewhere in the book's letters; empty when the
// machine has none.
QString DisagreeingHebrewFace()
{
    for (const QString& family : QFontDatabase::families(QFontDatabase::Hebrew)) {
        if (TableDisagrees(family)) {
            return family;
        }
    }
    return {};
}

class ScopedShapingOnly {
public:
    ScopedShapingOnly() { UseAdvanceTables(false); }
    ~ScopedShapingOnly() { UseAdvanceTables(true); }
};

bool SameLine(const LineRecord& a, const LineRecord& b)
{
    return a.textOffset == b.textOffset && a.length == b.length && a.x == b.x && a.width == b.width &&
           a.labelWidth == b.labelWidth && a.height == b.height && a.flags == b.flags;
}

// The line table of every article of the book in `face` at `width`.
std::vector<std::vector<LineRecord>> BookLines(const QString& face, int width)
{
    FontSettings font{};
    font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
    font.fontSize = FONT_SIZE;
    face.toStdU16String().copy(font.faceName, FACE_NAME_CAPACITY - 1);
    appState.font = font;
    QImage image(width, PAGE_HEIGHT, QImage::Format_RGB32);
    QtDeviceContext dc(&image);
    Rect page{0, 0, width, PAGE_HEIGHT};
    ArticleView* view = CreateArticleView(&dc, &page, &font, INITIAL_LINE_CAPACITY);
    std::vector<std::vector<LineRecord>> book;
    for (int number = 1; number <= ARTICLE_COUNT; ++number) {
        EXPECT_EQ(LayoutArticle(view, LoadArticle(number, nullptr), true), LAYOUT_DONE) << "article " << number;
        book.emplace_back(view->lines, view->lines + view->lineCount);
    }
    FreeArticleView(view, true);
    return book;
}

class AdvanceTableLayout : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        savedState_ = appState;
        appState = AppState{};
        appState.instance = &BOOK_MODULE;
        appState.flags = DEFAULT_FLAGS;
    }
    void TearDown() override { appState = savedState_; }

    // Lays the book out in `face` by the tables and by shaping alone: the same lines.
    static void ExpectSameLines(const QString& face, int width)
    {
        const auto byTable = BookLines(face, width);
        std::vector<std::vector<LineRecord>> shaped;
        {
            ScopedShapingOnly shapingOnly;
            shaped = BookLines(face, width);
        }
        ASSERT_EQ(byTable.size(), shaped.size());
        for (size_t article = 0; article < byTable.size(); ++article) {
            ASSERT_EQ(byTable[article].size(), shaped[article].size()) << "article " << article + 1;
            for (size_t line = 0; line < byTable[article].size(); ++line) {
                EXPECT_TRUE(SameLine(byTable[article][line], shaped[article][line]))
                    << "article " << article + 1 << " line " << line;
            }
        }
    }

private:
    AppState savedState_{};
};

// The first Hebrew face, the reader's default, is measured by its table.
TEST_P(AdvanceTableLayout, DefaultFaceLinesEqualShapedLines)
{
    const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
    ASSERT_FALSE(hebrew.isEmpty());
    ExpectSameLines(hebrew.first(), GetParam());
}

// A face whose pairs shape to other widths than their advances stays on the shaped path.
TEST_P(AdvanceTableLayout, DisagreeingFaceLinesEqualShapedLines)
{
    const QString face = DisagreeingHebrewFace();
    if (face.isEmpty()) {
        GTEST_SKIP() << "no Hebrew face here whose table and shaping disagree";
    }
    ExpectSameLines(face, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Widths, AdvanceTableLayout, ::testing::Values(240, 1000));

// The fit and extent a context reports by the table equal those by shaping, at the edges of the
// fit: nothing fits, exactly a prefix's width, a pixel either side, everything.
TEST(AdvanceTableExtent, FitAndSizeEqualShaped)
{
    const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
    ASSERT_FALSE(hebrew.isEmpty());
    LogFont description{};
    description.height = FONT_SIZE;
    hebrew.first().toStdU16String().copy(description.faceName, LF_FACESIZE - 1);
    FontHandle font = CreateFontIndirect(&description);
    QImage image(10, 10, QImage::Format_RGB32);
    QtDeviceContext dc(&image);
    SelectObject(&dc, font);

    const std::u16string text = u"\u05D0\u05E9\u05E8\u05D9 \u05D4\u05D0\u05D9\u05E9 \u05D0\u05E9\u05E8 \u05DC\u05D0-\u05D4\u05DC\u05DA";
    const int count = static_cast<int>(text.size());
    Size prefix{};
    GetTextExtentPoint(&dc, text.data(), count / 2, &prefix);
    ASSERT_GT(prefix.cx, 0);
    for (int maxExtent : {-1, 0, 1, prefix.cx - 1, prefix.cx, prefix.cx + 1, 100000}) {
        int tableFit = -1;
        Size tableSize{};
        GetTextExtentExPoint(&dc, text.data(), count, maxExtent, &tableFit, &tableSize);
        int shapedFit = -1;
        Size shapedSize{};
        {
            ScopedShapingOnly shapingOnly;
            GetTextExtentExPoint(&dc, text.data(), count, maxExtent, &shapedFit, &shapedSize);
        }
        EXPECT_EQ(tableFit, shapedFit) << "max extent " << maxExtent;
        EXPECT_EQ(tableSize.cx, shapedSize.cx) << "max extent " << maxExtent;
        EXPECT_EQ(tableSize.cy, shapedSize.cy) << "max extent " << maxExtent;
    }
    EXPECT_FALSE(FontFaceFor(description)->advances.Disagrees()) << "the table was the one measuring";
    SelectObject(&dc, GetSystemFont());
    DeleteObject(font);
}

// A unit beyond the table sends its run to shaping; a face that disagrees sends every run.
TEST(AdvanceTableCover, RunsTheTableCannotMeasure)
{
    const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
    ASSERT_FALSE(hebrew.isEmpty());
    QFont font(hebrew.first());
    font.setPixelSize(EM_PIXELS);
    AdvanceTable table(font);
    const std::u16string letters = u"\u05D0\u05D1\u05D2";
    const std::u16string withCjk = u"\u05D0\u4E2D";
    EXPECT_TRUE(table.Covers(letters.data(), static_cast<int>(letters.size())));
    EXPECT_FALSE(table.Covers(withCjk.data(), static_cast<int>(withCjk.size())));
    EXPECT_TRUE(table.Covers(letters.data(), static_cast<int>(letters.size()))) << "only that run is shaped";

    const QString face = DisagreeingHebrewFace();
    if (!face.isEmpty()) {
        QFont other(face);
        other.setPixelSize(EM_PIXELS);
        AdvanceTable disagreeing(other);
        const std::u16string units = BookUnits();
        EXPECT_FALSE(disagreeing.Covers(units.data(), static_cast<int>(units.size())));
        EXPECT_TRUE(disagreeing.Disagrees());
        EXPECT_FALSE(disagreeing.Covers(letters.data(), static_cast<int>(letters.size())));
    }
}

} // namespace
