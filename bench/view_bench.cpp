// The reading view over the Qt device context: laying out every article of the book for a page
// width, and painting one page.
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/offscreen.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/records.h"
#include "view/article_view.h"

namespace {

constexpr int PAGE_HEIGHT = 320;
constexpr int32_t FONT_SIZE = 16;
constexpr int LONGEST_ARTICLE = 119;

struct Article {
    std::vector<uint8_t> bytes;
};

// Decompressed once; every layout gets a fresh copy, as the loader would hand it over.
const std::vector<Article>& Book()
{
    static const std::vector<Article> book = [] {
        std::vector<Article> articles;
        for (int number = 1; number <= ARTICLE_COUNT; ++number) {
            uint8_t* text = LoadArticle(number, nullptr);
            const uint8_t* end = text;
            while (end[0] != 0) {
                end = NextParagraphRecord(end);
            }
            // The records, then a whole zero record and the loader's extra zero byte.
            Article article{std::vector<uint8_t>(static_cast<const uint8_t*>(text), end)};
            article.bytes.insert(article.bytes.end(), {0, 0, 0, 0});
            articles.push_back(std::move(article));
            std::free(text);
        }
        return articles;
    }();
    return book;
}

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
        lines = 0;
        for (const Article& article : book) {
            LayoutArticle(page.view, Copy(article), true);
            lines += page.view->lineCount;
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(book.size()));
    ClosePage(page);
}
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

void BM_PaintPage(benchmark::State& state)
{
    appState.instance = &BOOK_MODULE;
    const Article& article = Book()[LONGEST_ARTICLE - 1];
    Page page = OpenPage(static_cast<int>(state.range(0)), PAGE_HEIGHT);
    LayoutArticle(page.view, Copy(article), false);
    page.view->topLine = 10;
    for (auto _ : state) {
        PaintPage(page.view, true);
    }
    state.counters["rows"] = page.view->rowsDrawn;
    ClosePage(page);
}
BENCHMARK(BM_PaintPage)->Arg(240)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    StartOffscreenGraphics(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
