#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "index/index_list.h"
#include "tests/index/index_list_fixture.h"
#include "view/article_view.h"

namespace {

using Records = std::vector<std::string>;

TEST_F(IndexListTest, ClosingHidesTheSubtreeAndReopeningShowsOnlyDirectChildren)
{
    ASSERT_EQ(LayOut(OpenBook(), 100), LAYOUT_DONE);
    EXPECT_EQ(ToggleGroup(list, LineOfId(0x8001)), -1);
    EXPECT_EQ(VisibleRecords(), (Records{"8001", "8003o", "4004"}));
    EXPECT_EQ(list->visibleCount, 3);

    // The child group keeps its open bit while its own lines stay hidden.
    EXPECT_EQ(ToggleGroup(list, LineOfId(0x8001)), -1);
    EXPECT_EQ(VisibleRecords(), (Records{"8001o", "8002o", "4003", "8003o", "4004"}));

    // Its first tap closes it, hiding nothing new; the second shows its lines.
    ToggleGroup(list, LineOfId(0x8002));
    EXPECT_EQ(VisibleRecords(), (Records{"8001o", "8002", "4003", "8003o", "4004"}));
    ToggleGroup(list, LineOfId(0x8002));
    EXPECT_EQ(VisibleRecords(), (Records{"8001o", "8002o", "4001", "4002", "4003", "8003o", "4004"}));
    EXPECT_EQ(list->visibleCount, 7);
}

TEST_F(IndexListTest, ToggleRepaintsWithTheNewPicture)
{
    ASSERT_EQ(LayOut(OpenBook(), 100), LAYOUT_DONE);
    dc.Clear();
    ToggleGroup(list, LineOfId(0x8003));
    ASSERT_EQ(dc.fills.size(), 1u) << "painted with erase";
    ASSERT_EQ(dc.textRuns.size(), 6u);
    EXPECT_EQ(dc.blits.back().sourceBitmap, &closedPicture);
}

TEST_F(IndexListTest, AGroupWithoutChildrenLeavesItsSiblingsAlone)
{
    ASSERT_EQ(LayOut({{0x8001, 0xC1, 0, "ga"}, {0x8002, 0xC1, 1, "gb"}, {0x4003, 0x81, 1, "a3"}}, 100), LAYOUT_DONE);
    EXPECT_EQ(ToggleGroup(list, LineOfId(0x8002)), -2);
    EXPECT_EQ(VisibleRecords(), (Records{"8001o", "8002", "4003"}));
    ToggleGroup(list, LineOfId(0x8002));
    EXPECT_EQ(VisibleRecords(), (Records{"8001o", "8002o", "4003"}));
}

TEST_F(IndexListTest, AGroupOnTwoLinesKeepsBothWhicheverLineIsTapped)
{
    // "ggg hh" needs two lines at width 25: the group's own second line is not one of its children.
    std::vector<IndexRecordSpec> records = {{0x8001, 0xC1, 0, "ggg hh"}, {0x4001, 0x81, 1, "a1"}, {0x4002, 0x81, 1, "a2"}};
    for (int tapped : {0, 1}) {
        ASSERT_EQ(LayOut(records, 25), LAYOUT_DONE);
        ASSERT_EQ(list->lineCount, 4);
        ToggleGroup(list, &list->lines[tapped]);
        EXPECT_EQ(list->visibleCount, 2) << tapped;
        EXPECT_EQ(list->lines[0].flags & LINE_EXPANDED, 0) << tapped;
        EXPECT_EQ(list->lines[1].flags & LINE_EXPANDED, 0) << tapped;
        ToggleGroup(list, &list->lines[tapped]);
        EXPECT_EQ(list->visibleCount, 4) << tapped;
        ReleaseIndexList(list);
        list = nullptr;
    }
}

TEST_F(IndexListTest, TopLineAfterAGroupNearTheEndCloses)
{
    // Three lines fit; seven are visible.
    ASSERT_EQ(LayOut(OpenBook(), 100, 30), LAYOUT_DONE);
    ScrollIndexList(list, 4);
    ASSERT_EQ(list->topLine, 4);
    // Six stay visible: topLine is not beyond them, so it stays and leaves room below.
    ToggleGroup(list, LineOfId(0x8003));
    EXPECT_EQ(list->lastTopLine, 3);
    EXPECT_EQ(list->topLine, 4);
    // Two stay visible: the paint puts topLine on lastTopLine.
    ToggleGroup(list, LineOfId(0x8001));
    EXPECT_EQ(list->visibleCount, 2);
    EXPECT_EQ(list->topLine, 0);
}

TEST_F(IndexListTest, OpeningThePathToAPlainArticle)
{
    ASSERT_EQ(LayOut(CollapsedBook(), 100), LAYOUT_DONE);
    OpenPathToArticle(list, 1);
    // The article, the record after it and the group above it, shown closed; the top group was
    // visible already and keeps its bits; a3 stays hidden.
    EXPECT_EQ(VisibleRecords(), (Records{"8001", "8002", "4001", "4002", "8003"}));
    EXPECT_EQ(list->topLine, 0);
    EXPECT_EQ(list->visibleCount, 5);
}

TEST_F(IndexListTest, OpeningThePathToABookmarkedArticleChangesNothing)
{
    std::vector<IndexRecordSpec> records = CollapsedBook();
    records.insert(records.begin(), {{0x8877, 0xC9, 1, "bm"}, {0x4002, 0x81, 2, "a2"}});
    ASSERT_EQ(LayOut(records, 100), LAYOUT_DONE);
    Records before = VisibleRecords();
    OpenPathToArticle(list, 2);
    EXPECT_EQ(VisibleRecords(), before);
    // A number that names no article line changes nothing either.
    OpenPathToArticle(list, 99);
    OpenPathToArticle(list, 0);
    EXPECT_EQ(VisibleRecords(), before);
}

TEST_F(IndexListTest, ExpansionStateSurvivesANewLayout)
{
    ASSERT_EQ(LayOut(CollapsedBook(), 100), LAYOUT_DONE);
    OpenPathToArticle(list, 2);
    ToggleGroup(list, LineOfId(0x8003));
    Records before = VisibleRecords();
    ASSERT_EQ(before, (Records{"8001", "8002", "4002", "4003", "8003o", "4004"}));

    ExpansionEntry* saved = SaveExpansionState(list);
    ASSERT_NE(saved, nullptr);
    // Narrow enough that the texts at level 1 break in two.
    ASSERT_EQ(ResizeIndexList(list, 20, 60), LAYOUT_DONE);
    EXPECT_EQ(VisibleRecords(), (Records{"8001", "8003"})) << "a new layout starts from the records";
    EXPECT_EQ(RestoreExpansionState(list, saved), 0);
    std::free(saved);
    // gb's record carries an expanded bit; the saved state, closed, wins over it.
    EXPECT_EQ(VisibleRecords(), before);
    EXPECT_EQ(list->visibleCount, 9) << "every line of a record comes back";
    EXPECT_EQ(list->lastTopLine, 3);
}

TEST_F(IndexListTest, NothingToSaveOrRestore)
{
    EXPECT_EQ(SaveExpansionState(nullptr), nullptr);
    EXPECT_EQ(RestoreExpansionState(nullptr, nullptr), INDEX_LIST_MISSING);
    ASSERT_EQ(LayOut(CollapsedBook(), 100), LAYOUT_DONE);
    EXPECT_EQ(RestoreExpansionState(list, nullptr), INDEX_LIST_MISSING);
}

} // namespace
