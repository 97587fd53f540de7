// The search's worst case: a pattern found nowhere, so that every article of the book is
// decompressed and scanned to its end, as "Search Again" does before it says "Not Found!".
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/resources.h"
#include "resources/book_module.h"
#include "search/search_engine.h"
#include "state/app_state.h"
#include "store/article_loader.h"

namespace {

// Six alefs in a row: no word of the book has them.
constexpr const char16_t* PATTERN_FOUND_NOWHERE = u"\u05D0\u05D0\u05D0\u05D0\u05D0\u05D0";

void BM_SearchWholeBookFindingNothing(benchmark::State& state)
{
    appState.instance = &BOOK_MODULE;
    appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
    SetSearchPattern(PATTERN_FOUND_NOWHERE);
    for (auto _ : state) {
        for (int number = 1; number <= ARTICLE_COUNT; ++number) {
            uint8_t* text = LoadArticle(static_cast<uint16_t>(number), nullptr);
            uint16_t matchLength = 0;
            uint16_t hit = SearchArticle(text, 0, &matchLength);
            std::free(text);
            if (hit != 0) {
                state.SkipWithError("the pattern was found");
                return;
            }
        }
    }
    state.counters["per_article"] = benchmark::Counter(
        ARTICLE_COUNT, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchWholeBookFindingNothing)->Unit(benchmark::kMillisecond);

// The decompression alone, to tell the scan's share of the time above.
void BM_DecompressWholeBook(benchmark::State& state)
{
    appState.instance = &BOOK_MODULE;
    for (auto _ : state) {
        for (int number = 1; number <= ARTICLE_COUNT; ++number) {
            uint8_t* text = LoadArticle(static_cast<uint16_t>(number), nullptr);
            benchmark::DoNotOptimize(text);
            std::free(text);
        }
    }
}
BENCHMARK(BM_DecompressWholeBook)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
