#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "platform/qt/advance_table.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "tests/support/app_state_guard.h"
#include "view/article_view.h"

namespace {

constexpr int32_t FONT_SIZE = 16;
constexpr int PAGE_HEIGHT = 100;
constexpr int EM_PIXELS = 16;

// Every unit the book's letter code gives under the Unicode mapping, but controls (never
// measured by a table).
std::u16string BookUnits()
{
    std::u16string units;
    for (int code = 1; code <= UINT8_MAX; ++code) {
        char16_t unit = LetterCodeUnit(static_cast<uint8_t>(code), FONT_ASCII_BASE_UNICODE);
        if (QChar::category(unit) != QChar::Other_Control) {
            units.push_back(unit);
        }
    }
    return units;
}

// Latin pairs that faces with kerning set closer than their advances.
constexpr char16_t KERNED_PAIRS[] = u"AVAWAYTaToVaWaYaLTLYFAP.";

QFont FaceAt(const QString& family)
{
    QFont font(family);
    font.setPixelSize(EM_PIXELS);
    return font;
}

// A face whose table finds shaping disagreeing with it on the book's units or on kerned Latin
// pairs; empty when the machine has none.
QString DisagreeingFace()
{
    std::u16string units = BookUnits() + KERNED_PAIRS;
    for (const QString& family : QFontDatabase::families()) {
        AdvanceTable table(FaceAt(family));
        table.Covers(units.data(), static_cast<int>(units.size()));
        if (table.Disagrees()) {
            return family;
        }
    }
    return {};
}

// The first Hebrew face with the tables by which shaping moves glyphs by their neighbours: its
// units are learnt by pair probes.
QString HebrewFaceWithPairTables()
{
    for (const QString& family : QFontDatabase::families(QFontDatabase::Hebrew)) {
        if (AdvanceTable(FaceAt(family)).HasPairTables()) {
            return family;
        }
    }
    return {};
}

// Shaping's own answer, independent of the table: every pair of `units` shaped side by side in
// `font` (each unit u in "u s1 u s2 ... u" over all of them) sets each caret at the sum of the
// single units' advances before it.
bool EveryPairShapesAsSummed(const QFont& font, const std::u16string& units)
{
    constexpr qreal UNITS_PER_PIXEL = 64;
    const QFontMetricsF metrics(font);
    for (char16_t unit : units) {
        std::u16string probe;
        for (char16_t other : units) {
            probe.push_back(unit);
            probe.push_back(other);
        }
        probe.push_back(unit);
        QTextLayout layout(InGivenOrder(probe), font);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        qreal sum = 0;
        for (size_t i = 0; i < probe.size(); ++i) {
            sum += metrics.horizontalAdvance(QChar(probe[i])) * UNITS_PER_PIXEL;
            if ((line.cursorToX(static_cast<int>(i) + 2) - line.cursorToX(1)) * UNITS_PER_PIXEL != sum) {
                return false;
            }
        }
    }
    return true;
}

// The book's units a face has glyphs of its own for and that take their place by their own
// advance: no marks, controls or format units.
std::u16string PlainUnitsOf(const QFont& font)
{
    const QFontMetricsF metrics(font);
    std::u16string plain;
    for (char16_t unit : BookUnits()) {
        const QChar::Category category = QChar::category(unit);
        if (metrics.inFont(QChar(unit)) && category != QChar::Mark_NonSpacing &&
            category != QChar::Mark_SpacingCombining && category != QChar::Mark_Enclosing &&
            category != QChar::Other_Control && category != QChar::Other_Format) {
            plain.push_back(unit);
        }
    }
    return plain;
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

// The line table of every article of the book in `face` at `width`; `measuredByTables` tells
// whether every style's font was still measured by its table at the end.
std::vector<std::vector<LineRecord>> BookLines(const QString& face, int width, bool* measuredByTables = nullptr)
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
    if (measuredByTables != nullptr) {
        *measuredByTables = true;
        for (const FontCacheNode* node = view->fonts.fontCache; node != nullptr; node = node->next) {
            *measuredByTables = *measuredByTables && node->font != nullptr &&
                                !FontFaceFor(node->font->logFont)->advances.Disagrees();
        }
    }
    FreeArticleView(view, true);
    return book;
}

class AdvanceTableLayout : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        appState = AppState{};
        appState.instance = &BOOK_MODULE;
        appState.flags = DEFAULT_FLAGS;
    }

    // Lays the book out in `face` by the tables and by shaping alone: the same lines, and the
    // tables did the measuring.
    static void ExpectSameLines(const QString& face, int width)
    {
        bool measuredByTables = false;
        const auto byTable = BookLines(face, width, &measuredByTables);
        EXPECT_TRUE(measuredByTables) << face.toStdString();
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
    AppStateGuard appStateGuard_;
};

// The first Hebrew face, the reader's default, is measured by its table.
TEST_P(AdvanceTableLayout, DefaultFaceLinesEqualShapedLines)
{
    const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
    ASSERT_FALSE(hebrew.isEmpty());
    ExpectSameLines(hebrew.first(), GetParam());
}

// A face with pair tables is learnt by pair probes, and measured by its table where they agree.
TEST_P(AdvanceTableLayout, PairTableFaceLinesEqualShapedLines)
{
    const QString face = HebrewFaceWithPairTables();
    if (face.isEmpty()) {
        GTEST_SKIP() << "no Hebrew face with pair tables here";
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

// A face the table finds without pair tables is trusted to set its plain units by their advances
// alone, without probes: shaping every pair of them, in every such face here, agrees.
TEST(AdvanceTablePairs, FacesWithoutPairTablesSetEveryPairByItsAdvances)
{
    int faces = 0;
    for (const QString& family : QFontDatabase::families()) {
        for (QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            QFont font(family);
            font.setPixelSize(EM_PIXELS);
            font.setWeight(weight);
            if (AdvanceTable(font).HasPairTables()) {
                continue;
            }
            font.setStyleStrategy(QFont::NoFontMerging);
            const std::u16string plain = PlainUnitsOf(font);
            if (plain.empty()) {
                continue;
            }
            ++faces;
            EXPECT_TRUE(EveryPairShapesAsSummed(font, plain)) << family.toStdString() << " weight " << weight;
        }
    }
    if (faces == 0) {
        GTEST_SKIP() << "no face here without pair tables";
    }
}

// A unit beyond the table, or a control, sends its run to shaping; a face that disagrees sends
// every run.
TEST(AdvanceTableCover, RunsTheTableCannotMeasure)
{
    const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
    ASSERT_FALSE(hebrew.isEmpty());
    AdvanceTable table(FaceAt(hebrew.first()));
    const std::u16string letters = u"\u05D0\u05D1\u05D2";
    const std::u16string withCjk = u"\u05D0\u4E2D";
    EXPECT_TRUE(table.Covers(letters.data(), static_cast<int>(letters.size())));
    EXPECT_FALSE(table.Covers(withCjk.data(), static_cast<int>(withCjk.size())));
    EXPECT_TRUE(table.Covers(letters.data(), static_cast<int>(letters.size()))) << "only that run is shaped";
    // A tab's width is the way to the next tab stop, wherever the run stands.
    const std::u16string withTab = u"\u05D0\t\u05D1";
    EXPECT_FALSE(table.Covers(withTab.data(), static_cast<int>(withTab.size())));
    EXPECT_FALSE(table.Disagrees());

    const QString face = DisagreeingFace();
    if (face.isEmpty()) {
        return;
    }
    AdvanceTable disagreeing(FaceAt(face));
    const std::u16string units = BookUnits() + KERNED_PAIRS;
    EXPECT_FALSE(disagreeing.Covers(units.data(), static_cast<int>(units.size())));
    EXPECT_TRUE(disagreeing.Disagrees()) << face.toStdString();
    EXPECT_FALSE(disagreeing.Covers(letters.data(), static_cast<int>(letters.size())));
}

} // namespace
