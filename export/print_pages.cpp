#include "export/print_pages.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

int BlockHeight(const PrintBlock& block) { return block.lineCount * block.lineHeight; }

// The height that must stand on one page from block `first` on: a run of blocks kept with the
// next and the block that ends it, or only its first line when it is split anyway (taller than a
// page).
int KeptTogetherHeight(std::span<const PrintBlock> blocks, size_t first, int bodyHeight)
{
    int height = 0;
    size_t at = first;
    for (; at < blocks.size() && blocks[at].keepWithNext; ++at) {
        height += BlockHeight(blocks[at]) + blocks[at].gapAfter;
    }
    if (at == first) {
        return BlockHeight(blocks[first]);
    }
    if (at < blocks.size()) {
        const int whole = BlockHeight(blocks[at]);
        height += whole <= bodyHeight ? whole : blocks[at].lineHeight;
    }
    return height;
}

struct Pager {
    int bodyHeight;
    std::vector<PrintPageSlices> pages;
    int y = 0; // where the next block would start on the last page

    void NewPage()
    {
        pages.emplace_back();
        y = 0;
    }
    bool PageEmpty() const { return pages.back().empty(); }
    void Place(int block, int firstLine, int lineCount, int height)
    {
        pages.back().push_back(PrintSlice{block, firstLine, lineCount, y});
        y += height;
    }
};

} // namespace

std::vector<PrintPageSlices> PaginatePrintBlocks(std::span<const PrintBlock> blocks, int bodyHeight)
{
    Pager pager{bodyHeight, {}};
    if (blocks.empty()) {
        return {};
    }
    pager.NewPage();
    for (size_t i = 0; i < blocks.size(); ++i) {
        const PrintBlock& block = blocks[i];
        // A run kept together that is taller than a page cannot move on as one; its first block
        // still does not split when it would fit on a page of its own.
        const auto movesOn = [&pager, bodyHeight](int height) {
            return pager.y + height > bodyHeight && height <= bodyHeight;
        };
        if (!pager.PageEmpty() && (movesOn(KeptTogetherHeight(blocks, i, bodyHeight)) || movesOn(BlockHeight(block)))) {
            pager.NewPage();
        }
        int line = 0;
        while (line < block.lineCount) {
            int room = block.lineHeight > 0 ? (bodyHeight - pager.y) / block.lineHeight : block.lineCount;
            if (room <= 0 && !pager.PageEmpty()) {
                pager.NewPage();
                continue;
            }
            const int count = std::clamp(room, 1, block.lineCount - line);
            pager.Place(static_cast<int>(i), line, count, count * block.lineHeight);
            line += count;
            if (line < block.lineCount) {
                pager.NewPage();
            }
        }
        pager.y += block.gapAfter;
    }
    return std::move(pager.pages);
}
