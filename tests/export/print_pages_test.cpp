/*
 * Tests PaginatePrintBlocks, which cuts a list of blocks into pages of slices for a given body
 * height. Each block gives a line count, a line height, a gap after it and a keep-with-next flag.
 * A table of small layouts pins down exact positions through a one-line description. A generated
 * run of forty blocks checks the general rules at several body heights.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/print_pages.h"

namespace {

// A page as "block:firstLine+count@y" slices, for comparing whole layouts at a glance.
std::string Describe(const std::vector<PrintPageSlices>& pages)
{
    std::string text;
    for (const PrintPageSlices& page : pages) {
        text += "[";
        for (const PrintSlice& slice : page) {
            text += " " + std::to_string(slice.block) + ":" + std::to_string(slice.firstLine) + "+" +
                    std::to_string(slice.lineCount) + "@" + std::to_string(slice.y);
        }
        text += " ]";
    }
    return text;
}

struct PagingCase {
    const char* what;
    std::vector<PrintBlock> blocks;
    int bodyHeight;
    const char* pages;
};

constexpr bool KEEP = true;
constexpr bool FREE = false;

TEST(PrintPagesTest, PlacesWholeParagraphsAndMovesOnOnlyWhatDoesNotFit)
{
    // Worked case: body 70 with three 3-line blocks of height 10 and gap 5 puts block 0 at 0-30
    // and block 1 at 35-65. The gap brings the next start to 70, so block 2 opens a new page at 0.
    // In the first heading case, block 0 ends at 50, and the heading alone would fit at 50-60. No
    // line of its verse would, so it moves on with the verse.
    const PagingCase cases[] = {
        {"nothing to print", {}, 100, ""},
        {"all on one page, gaps between", {{1, 10, 5, FREE}, {2, 10, 5, FREE}, {1, 10, 0, FREE}}, 100,
         "[ 0:0+1@0 1:0+2@15 2:0+1@40 ]"},
        {"a paragraph that would cross the end starts the next page whole",
         {{3, 10, 5, FREE}, {3, 10, 5, FREE}, {3, 10, 5, FREE}}, 70, "[ 0:0+3@0 1:0+3@35 ][ 2:0+3@0 ]"},
        {"exactly filling the page, the gap is dropped at its end", {{3, 10, 5, FREE}, {3, 10, 5, FREE}}, 30,
         "[ 0:0+3@0 ][ 1:0+3@0 ]"},
        {"a paragraph taller than a page is split between lines", {{1, 10, 0, FREE}, {7, 10, 0, FREE}}, 40,
         "[ 0:0+1@0 1:0+3@10 ][ 1:3+4@0 ]"},
        {"a heading moves on with the verse it heads", {{5, 10, 0, FREE}, {1, 10, 0, KEEP}, {2, 10, 0, FREE}}, 60,
         "[ 0:0+5@0 ][ 1:0+1@0 2:0+2@10 ]"},
        {"two headings move on together", {{3, 10, 0, FREE}, {1, 10, 0, KEEP}, {1, 10, 0, KEEP}, {1, 10, 0, FREE}},
         50, "[ 0:0+3@0 ][ 1:0+1@0 2:0+1@10 3:0+1@20 ]"},
        {"a heading moves on with a verse that moves on whole",
         {{2, 10, 0, FREE}, {1, 10, 0, KEEP}, {3, 10, 0, FREE}, {1, 10, 0, FREE}}, 50,
         "[ 0:0+2@0 ][ 1:0+1@0 2:0+3@10 3:0+1@40 ]"},
        {"a heading stays when the first lines of a paragraph taller than a page fit below it",
         {{2, 10, 0, FREE}, {1, 10, 0, KEEP}, {7, 10, 0, FREE}}, 50, "[ 0:0+2@0 1:0+1@20 2:0+2@30 ][ 2:2+5@0 ]"},
        {"a line taller than the page still gets a page of its own", {{2, 80, 0, FREE}}, 50,
         "[ 0:0+1@0 ][ 0:1+1@0 ]"},
    };
    for (const PagingCase& c : cases) {
        // The case's description goes into the failure message, so a wrong layout names itself.
        EXPECT_EQ(Describe(PaginatePrintBlocks(c.blocks, c.bodyHeight)), c.pages) << c.what;
    }
}

// Whatever the sizes, every line is placed once, in order, and inside the body unless a single
// line is taller than the body.
TEST(PrintPagesTest, EveryLineOnceInOrderInsideTheBody)
{
    std::vector<PrintBlock> blocks;
    for (int i = 0; i < 40; ++i) {
        // Line counts cycle 1 to 5, heights 9 to 11 and gaps 0 to 9 in steps of 3, and every sixth
        // block keeps with the next. No line is taller than 11, so every line fits even the
        // 30-unit body.
        blocks.push_back(PrintBlock{1 + (i * 7) % 5, 9 + i % 3, (i % 4) * 3, i % 6 == 0});
    }
    for (int body : {30, 47, 100, 333}) {
        int nextBlock = 0;
        int nextLine = 0;
        for (const PrintPageSlices& page : PaginatePrintBlocks(blocks, body)) {
            ASSERT_FALSE(page.empty());
            int bottom = 0;
            for (const PrintSlice& slice : page) {
                if (slice.firstLine == 0 && nextLine == blocks[nextBlock].lineCount) {
                    ++nextBlock;
                    nextLine = 0;
                }
                ASSERT_EQ(slice.block, nextBlock) << "body " << body;
                ASSERT_EQ(slice.firstLine, nextLine) << "body " << body;
                const PrintBlock& block = blocks[slice.block];
                // Only a block that fits a page whole must come out unsplit; a taller one may be
                // broken between any lines.
                if (block.lineCount * block.lineHeight <= body) {
                    EXPECT_EQ(slice.lineCount, block.lineCount) << "split though it fits a page, body " << body;
                }
                EXPECT_GE(slice.y, bottom);
                nextLine += slice.lineCount;
                // bottom is where the previous slice on this page ended, so slices may not overlap
                // or go back up, and each must end within the body.
                bottom = slice.y + slice.lineCount * blocks[slice.block].lineHeight;
                EXPECT_LE(bottom, body) << "body " << body << " block " << slice.block;
            }
        }
        // Every line must have been walked: the last slice belongs to the last block and ends with
        // its final line.
        EXPECT_EQ(nextBlock, static_cast<int>(blocks.size()) - 1);
        EXPECT_EQ(nextLine, blocks.back().lineCount);
    }
}

} // namespace
