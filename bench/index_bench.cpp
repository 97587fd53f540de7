// The index list over the Qt device context: laying out the whole index with every group open,
// and opening and closing one group.
#include <cstdlib>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "index/index_list.h"
#include "platform/offscreen.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/records.h"
#include "view/article_view.h"

namespace {

constexpr int LIST_HEIGHT = 320;
constexpr int32_t FONT_SIZE = 16;

// The index records with every line shown and every group open, so that every record is laid out
// and drawn; decompressed once, copied for each layout.
const std::vector<uint8_t>& OpenIndex()
{
    static const std::vector<uint8_t> index = [] {
        uint8_t* records = LoadArticle(INDEX_ARTICLE_NUMBER, nullptr);
        uint8_t* end = records;
        while (IndexRecordFlags(end) != 0) {
            end[INDEX_FLAGS_OFFSET] |= INDEX_SHOWN | (IsIndexGroup(IndexRecordId(end)) ? INDEX_OPEN : 0);
            end = const_cast<uint8_t*>(NextIndexRecord(end));
        }
        std::vector<uint8_t> bytes(records, end);
        bytes.insert(bytes.end(), {0, 0, 0, 0, 0});
        std::free(records);
        return bytes;
    }();
    return index;
}

uint8_t* Copy(const std::vector<uint8_t>& bytes)
{
    auto* copy = static_cast<uint8_t*>(std::malloc(bytes.size()));
    std::memcpy(copy, bytes.data(), bytes.size());
    return copy;
}

struct ListOnSurface {
    ImageSurface* surface;
    IndexList* list;
};

ListOnSurface OpenList(int width)
{
    FontSettings font{};
    font.fontSize = FONT_SIZE;
    font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
    FindFirstHebrewFace(font.faceName, FACE_NAME_CAPACITY);
    appState.instance = &BOOK_MODULE;
    appState.font = font;
    appState.flags = DEFAULT_FLAGS;
    ImageSurface* surface = CreateImageSurface(width, LIST_HEIGHT);
    Rect rect{0, 0, width, LIST_HEIGHT};
    return {surface, CreateIndexList(ImageSurfaceDC(surface), &rect, &font, INITIAL_LINE_CAPACITY)};
}

void CloseList(ListOnSurface open)
{
    ReleaseIndexList(open.list);
    DeleteImageSurface(open.surface);
}

void BM_LayOutWholeIndex(benchmark::State& state)
{
    ListOnSurface open = OpenList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LayoutIndexList(open.list, Copy(OpenIndex()), true);
    }
    state.counters["lines"] = open.list->lineCount;
    CloseList(open);
}
BENCHMARK(BM_LayOutWholeIndex)->Arg(240)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Closing and opening Psalms, the largest group, with the repaint each one makes.
void BM_ToggleGroup(benchmark::State& state)
{
    ListOnSurface open = OpenList(static_cast<int>(state.range(0)));
    LayoutIndexList(open.list, Copy(OpenIndex()), false);
    IndexLine* psalms = open.list->lines;
    for (auto _ : state) {
        ToggleGroup(open.list, psalms);
    }
    state.counters["lines"] = open.list->lineCount;
    CloseList(open);
}
BENCHMARK(BM_ToggleGroup)->Arg(240)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    StartOffscreenGraphics(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
