// Compiling the whole book in process: parsing, records, display order, letter code, the
// optimal-parse compressor and the containers; and the compressor alone on the longest article.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tools/book/article_text.h"
#include "tools/book/book_compiler.h"
#include "tools/book/book_source.h"
#include "tools/book/file_io.h"
#include "tools/book/lz77_compressor.h"

namespace {

// The function-local static is initialised on the first call only, so both benchmarks share one
// copy of the source and reading the file stays outside every timed loop.
const std::string& SourceText()
{
    static const std::string text = [] {
        std::string content;
        std::string error;
        ReadWholeFile(ORVANEL_BOOK_SOURCE, content, error);
        return content;
    }();
    return text;
}

void BM_CompileWholeBook(benchmark::State& state)
{
    const std::string& text = SourceText();
    std::vector<CompiledResource> resources;
    std::string error;
    for (auto _ : state) {
        // The same resources vector is passed on each iteration; error is read only when compiling
        // fails, and the loop stops at the first failure so the skip is reported once.
        if (!CompileBookText(text, ORVANEL_BOOK_SOURCE, resources, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(resources.data());
    }
    // Throughput is in source bytes: 10 iterations over a 1,000-byte source report 10,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CompileWholeBook)->Unit(benchmark::kMillisecond);

void BM_CompressLongestArticle(benchmark::State& state)
{
    constexpr size_t PSALM_119_POSITION = 118; // chapters count from 0 here
    BookSource source;
    std::string error;
    std::vector<uint8_t> article;
    // Parsing and building the article happen once, before the timed loop, so only CompressPalmDoc
    // is measured. chapters.at throws std::out_of_range if the first book holds 118 chapters or
    // fewer.
    if (!ParseBookSource(SourceText(), ORVANEL_BOOK_SOURCE, source, error) ||
        !BuildArticleText(source.books.front(), source.books.front().chapters.at(PSALM_119_POSITION), article)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        std::vector<uint8_t> stream = CompressPalmDoc(article);
        benchmark::DoNotOptimize(stream.data());
    }
    // The rate is counted in uncompressed article bytes, not in the size of the stream produced.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * article.size()));
}
BENCHMARK(BM_CompressLongestArticle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
