// Decompressing the shipped book: every article and the index, as the reader loads them.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/resources.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/article_loader.h"

namespace {

// There is one resource for each article plus one for the index.
constexpr int RESOURCE_COUNT = ARTICLE_COUNT + 1;

// With an ARTICLE_COUNT of 3, positions 0, 1 and 2 give articles 1, 2 and 3, and position 3 gives
// INDEX_ARTICLE_NUMBER.
int ResourceNumber(int i) { return i < ARTICLE_COUNT ? i + 1 : INDEX_ARTICLE_NUMBER; }

// The text length its container head states, for the bytes-per-second figure.
size_t TextLength(int number)
{
    // The length is a big-endian 16-bit value in bytes 8 and 9 of the head, so bytes 0x01 and 0x2C
    // give 300.
    constexpr size_t TEXT_LENGTH_OFFSET = 8;
    auto id = static_cast<uint16_t>(ARTICLE_RESOURCE_BASE + number);
    const uint8_t* head = LoadResourceEntry(FindResourceEntry(&BOOK_MODULE, id, RESOURCE_TYPE_RCDATA));
    return static_cast<size_t>(head[TEXT_LENGTH_OFFSET] << 8 | head[TEXT_LENGTH_OFFSET + 1]);
}

void BM_LoadWholeBook(benchmark::State& state)
{
    // The loader is pointed at the book module before any article is loaded.
    appState.instance = &BOOK_MODULE;
    size_t bytes = 0;
    // The lengths are summed once, outside the timed loop, since they only feed the
    // bytes-per-second figure.
    for (int i = 0; i < RESOURCE_COUNT; ++i) {
        bytes += TextLength(ResourceNumber(i));
    }
    for (auto _ : state) {
        for (int i = 0; i < RESOURCE_COUNT; ++i) {
            // Each load returns a buffer that is freed here, inside the loop, so both allocating
            // and releasing it count in the timed cost.
            uint8_t* text = LoadArticle(ResourceNumber(i), nullptr);
            benchmark::DoNotOptimize(text);
            std::free(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * RESOURCE_COUNT);
    // The bytes are the text lengths the heads state, not the compressed sizes, so the rate is
    // decompressed output per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LoadWholeBook)->Unit(benchmark::kMicrosecond);

void BM_LoadLongestArticle(benchmark::State& state)
{
    appState.instance = &BOOK_MODULE;
    constexpr int PSALM_119 = 119;
    for (auto _ : state) {
        uint8_t* text = LoadArticle(PSALM_119, nullptr);
        benchmark::DoNotOptimize(text);
        std::free(text);
    }
    // The length is read once, after the loop, so reading the head is not timed.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TextLength(PSALM_119)));
}
BENCHMARK(BM_LoadLongestArticle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
