// The reading view over the Qt device context: laying out every article of the book for a page
// width, and painting one page. Qt's own QTextLayout lays out the same records in the same fonts
// beside ours, and the run ends with the ratios of our times to its.
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"
#include "platform/offscreen.h"
#include "platform/qt/qt_font.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "store/records.h"
#include "view/article_view.h"

namespace {

constexpr int PAGE_HEIGHT = 320;
constexpr int32_t FONT_SIZE = 16;
// This is a 1-based article number; Book() is indexed from 0, so it is read at LONGEST_ARTICLE -
// 1, which is index 118.
constexpr int LONGEST_ARTICLE = 119;

struct Article {
    std::vector<uint8_t> bytes;
};

// Decompressed once; every layout gets a fresh copy, as the loader would hand it over.
const std::vector<Article>& Book()
{
    // The static's initializer runs on the first call only, and it loads every article. Callers
    // therefore set appState.instance to the book module before their first call.
    static const std::vector<Article> book = [] {
        std::vector<Article> articles;
        for (int number = 1; number <= ARTICLE_COUNT; ++number) {
            uint8_t* text = LoadArticle(number, nullptr);
            const uint8_t* end = text;
            // NextParagraphRecord steps from record to record, and a first byte of zero ends the
            // walk, so the copy holds only the records.
            while (end[0] != 0) {
                end = NextParagraphRecord(end);
            }
            // The records, then a whole zero record and the loader's extra zero byte.
            Article article{std::vector<uint8_t>(static_cast<const uint8_t*>(text), end)};
            article.bytes.insert(article.bytes.end(), {0, 0, 0, 0});
            articles.push_back(std::move(article));
            // The loader's buffer is freed once its records are copied; the copies in Book() last
            // for the life of the program.
            std::free(text);
        }
        return articles;
    }();
    return book;
}

// Each call returns a new malloc'd copy, so each layout starts from the same unmodified bytes,
// whatever LayoutArticle does to the buffer it is given.
uint8_t* Copy(const Article& article)
{
    auto* copy = static_cast<uint8_t*>(std::malloc(article.bytes.size()));
    std::memcpy(copy, article.bytes.data(), article.bytes.size());
    return copy;
}

struct Page {
    ImageSurface* surface;
    ArticleView* view;
};

// The shared appState receives the same font, flags and module that the view is created with, so
// our layout and StyleQFonts work from one font setup. The surface supplies the device context.
Page OpenPage(int width, int height)
{
    FontSettings font{};
    font.fontSize = FONT_SIZE;
    font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
    FindFirstHebrewFace(font.faceName, FACE_NAME_CAPACITY);
    appState.instance = &BOOK_MODULE;
    appState.font = font;
    appState.flags = DEFAULT_FLAGS;
    ImageSurface* surface = CreateImageSurface(width, height);
    Rect page{0, 0, width, height};
    return Page{surface, CreateArticleView(ImageSurfaceDC(surface), &page, &font, INITIAL_LINE_CAPACITY)};
}

// The view is released before the surface on whose device context it was made.
void ClosePage(Page page)
{
    FreeArticleView(page.view, true);
    DeleteImageSurface(page.surface);
}

void BM_LayOutWholeBook(benchmark::State& state)
{
    appState.instance = &BOOK_MODULE;
    const std::vector<Article>& book = Book();
    Page page = OpenPage(static_cast<int>(state.range(0)), PAGE_HEIGHT);
    int64_t lines = 0;
    for (auto _ : state) {
        // The line count is reset on each iteration, so the counter reports the lines of one pass
        // over the book rather than a sum over all iterations.
        lines = 0;
        for (const Article& article : book) {
            // The line count is read right after each layout and summed over the book.
            LayoutArticle(page.view, Copy(article), true);
            lines += page.view->lineCount;
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(book.size()));
    ClosePage(page);
}
// Each benchmark here runs at page widths of 240 and 1000 pixels, which reach the code as
// state.range(0).
BENCHMARK(BM_LayOutWholeBook)->Arg(240)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LayOutLongestArticle(benchmark::State& state)
{
    appState.instance = &BOOK_MODULE;
    const Article& article = Book()[LONGEST_ARTICLE - 1];
    Page page = OpenPage(static_cast<int>(state.range(0)), PAGE_HEIGHT);
    for (auto _ : state) {
        LayoutArticle(page.view, Copy(article), true);
    }
    state.counters["lines"] = page.view->lineCount;
    ClosePage(page);
}
BENCHMARK(BM_LayOutLongestArticle)->Arg(240)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The fonts our layout uses for each style, as Qt fonts, taken from the view's own style fonts.
class StyleQFonts {
public:
    explicit StyleQFonts(ArticleView* view) : view_(view) {}

    // Each style's QFont is made once and cached. SelectStyleFont has the view select that style,
    // the view's font cache list is walked to the node for that style, and the node's font
    // description becomes the QFont. Only the style bits of flags are used, so records that differ
    // in other flag bits share one font.
    const QFont& For(uint8_t flags)
    {
        auto style = static_cast<uint8_t>(flags & PARA_STYLE_MASK);
        if (!made_[style]) {
            SelectStyleFont(view_, style);
            const FontCacheNode* node = view_->fonts.fontCache;
            while (node->style != style) {
                node = node->next;
            }
            fonts_[style] = FontFromDescription(node->font->logFont);
            made_[style] = true;
        }
        return fonts_[style];
    }

private:
    ArticleView* view_;
    // There is one slot for each value from 0 to PARA_STYLE_MASK, so a value masked by it always
    // indexes in range.
    std::array<QFont, PARA_STYLE_MASK + 1> fonts_;
    // The flags are value-initialised to false, so every style starts out unmade.
    std::array<bool, PARA_STYLE_MASK + 1> made_{};
};

// QTextLayout breaking every text record of an article into lines of the page's width less the
// record's indent, right to left where the record is; returns the lines made.
int QtLayOut(const Article& article, StyleQFonts* fonts, int pageWidth)
{
    int lines = 0;
    // The walk covers the same records our layout reads and stops at the zero record that Book()
    // appended.
    for (const uint8_t* record = article.bytes.data(); record[0] != 0; record = NextParagraphRecord(record)) {
        // Rule records are not laid out, and they add no lines to the count.
        if (IsRuleRecord(record[0])) {
            continue;
        }
        QString text;
        // Each letter byte becomes its UTF-16 code unit under the current ASCII base, up to the
        // zero byte that ends the text.
        for (const uint8_t* p = ParagraphText(record); *p != 0; ++p) {
            text.append(QChar(LetterCodeUnit(*p, appState.font.fontAsciiBase)));
        }
        QTextOption option;
        // Breaking falls back to any character when a word is wider than the line, so such a word
        // is still split across lines.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection((record[0] & PARA_RIGHT_TO_LEFT) != 0 ? Qt::RightToLeft : Qt::LeftToRight);
        QTextLayout layout(text, fonts->For(record[0]));
        layout.setTextOption(option);
        layout.beginLayout();
        // The indent is the second byte masked by PARAM_INDENT_MASK, so a width of 240 with an
        // indent of 20 gives 220. The max keeps the width at one pixel or more when the indent is
        // as wide as the page.
        const int width = std::max(pageWidth - (record[1] & PARAM_INDENT_MASK), 1);
        // Each createLine takes the next stretch of text at the set width until the text runs out
        // and an invalid line comes back; the count is compared with our view's lineCount.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

void BM_QTextLayoutWholeBook(benchmark::State& state)
{
    const std::vector<Article>& book = Book();
    const int width = static_cast<int>(state.range(0));
    // The page is opened here only so that StyleQFonts can take its fonts from the view; nothing
    // is laid out in it.
    Page page = OpenPage(width, PAGE_HEIGHT);
    // The fonts are made outside the loop and cached, so each style's QFont is created only on its
    // first use.
    StyleQFonts fonts(page.view);
    int64_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const Article& article : book) {
            lines += QtLayOut(article, &fonts, width);
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(book.size()));
    ClosePage(page);
}
BENCHMARK(BM_QTextLayoutWholeBook)->Arg(240)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_QTextLayoutLongestArticle(benchmark::State& state)
{
    const Article& article = Book()[LONGEST_ARTICLE - 1];
    const int width = static_cast<int>(state.range(0));
    Page page = OpenPage(width, PAGE_HEIGHT);
    StyleQFonts fonts(page.view);
    int lines = 0;
    for (auto _ : state) {
        lines = QtLayOut(article, &fonts, width);
    }
    state.counters["lines"] = lines;
    ClosePage(page);
}
BENCHMARK(BM_QTextLayoutLongestArticle)->Arg(240)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PaintPage(benchmark::State& state)
{
    appState.instance = &BOOK_MODULE;
    const Article& article = Book()[LONGEST_ARTICLE - 1];
    Page page = OpenPage(static_cast<int>(state.range(0)), PAGE_HEIGHT);
    // The article is laid out once, before the loop, so only painting is timed.
    LayoutArticle(page.view, Copy(article), false);
    page.view->topLine = 10;
    for (auto _ : state) {
        PaintPage(page.view, true);
    }
    // The rows drawn by the last paint show how many rows one page holds at this width.
    state.counters["rows"] = page.view->rowsDrawn;
    ClosePage(page);
}
BENCHMARK(BM_PaintPage)->Arg(240)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Graphics are started before any benchmark runs, since every benchmark here works on an image
    // surface.
    StartOffscreenGraphics(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Each pair compares our CPU time with QTextLayout's for the same width and the same work, so
    // 2 ms against 4 ms prints 0.500. The names carry the width argument as a /240 or /1000
    // suffix.
    RatioReporter reporter({
        {"BM_LayOutLongestArticle/240", "BM_QTextLayoutLongestArticle/240"},
        {"BM_LayOutLongestArticle/1000", "BM_QTextLayoutLongestArticle/1000"},
        {"BM_LayOutWholeBook/240", "BM_QTextLayoutWholeBook/240"},
        {"BM_LayOutWholeBook/1000", "BM_QTextLayoutWholeBook/1000"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios are printed after all runs, since ReportRuns collects each time as its benchmark
    // finishes.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
