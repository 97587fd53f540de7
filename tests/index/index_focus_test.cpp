/*
 * Drives the index list's keyboard focus through IndexListKey and checks the focused record and
 * the records left visible. Most cases lay out a fresh collapsed or open book with the fixture's
 * LayOut, place the focus with FocusArticleLine, and may first call OpenPathToArticle; then they
 * press a key sequence. The focus is read back through FocusedIndexLine, and visibility through
 * the fixture's VisibleRecords. Other tests check that page keys scroll without moving the focus,
 * that a moving focus scrolls itself into view, that a new layout keeps the focus or moves it to a
 * visible record, and that the focused lines are painted in the system highlight colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index_focus.h"
#include "index/index_list.h"
#include "platform/gdi_objects.h"
#include "platform/window_messages.h"
#include "tests/index/index_list_fixture.h"
#include "view/article_view.h"

namespace {

// Adds two helpers to the index list fixture: reading the focused record's id, and pressing a key
// sequence while requiring that each key is taken.
class IndexFocusTest : public IndexListTest {
protected:
    // The focused record's id, 0 without a focus.
    uint16_t FocusedId()
    {
        const IndexLine* line = FocusedIndexLine(list);
        // 0 is not an id in the test books, so it stands for no focus.
        return line != nullptr ? line->id : 0;
    }

    // Presses the keys in turn, each one taken; the last one's result.
    int32_t Press(const std::vector<unsigned>& keys)
    {
        // An empty key list returns INDEX_KEY_IGNORED, since no key was pressed.
        int32_t result = INDEX_KEY_IGNORED;
        for (unsigned key : keys) {
            result = IndexListKey(list, key);
            // A key that is ignored part-way through is reported but does not stop the sequence,
            // so later keys still run.
            EXPECT_NE(result, INDEX_KEY_IGNORED) << "key " << key;
        }
        return result;
    }
};

// The collapsed book shows ga and gc; ga holds gb (a1, a2) and a3, gc holds a4.
TEST_F(IndexFocusTest, KeysMoveTheFocusAndOpenAndCloseGroups)
{
    // One key sequence from the first top group of a fresh collapsed book, with the focus and
    // visible records it must leave.
    struct Case {
        const char* what;
        std::vector<unsigned> keys;
        uint16_t focused;
        std::vector<std::string> visible;
    };
    // The collapsed book at rest: only the two top groups, both closed.
    const std::vector<std::string> closed = {"8001", "8003"};
    // gb shows its stale expanded bit when ga opens; its children stay hidden all the same.
    const std::vector<std::string> gaOpen = {"8001o", "8002o", "4003", "8003"};
    // gb is shut again after being opened, while ga stays open.
    const std::vector<std::string> gbClosed = {"8001o", "8002", "4003", "8003"};
    // Everything under ga is shown: gb is open with a1 and a2.
    const std::vector<std::string> gbOpen = {"8001o", "8002o", "4001", "4002", "4003", "8003"};
    // For example, "a nested group" runs RIGHT, which opens ga while the focus stays on ga; DOWN
    // moves to gb; RIGHT opens gb so a1 and a2 appear; DOWN lands on a1 (0x4001), giving gbOpen.
    const Case cases[] = {
        {"down", {VK_DOWN}, 0x8003, closed},
        {"down at the end stays", {VK_DOWN, VK_DOWN}, 0x8003, closed},
        {"up at the top stays", {VK_UP}, 0x8001, closed},
        {"right opens", {VK_RIGHT}, 0x8001, gaOpen},
        {"right on an open group enters it", {VK_RIGHT, VK_RIGHT}, 0x8002, gaOpen},
        {"plus opens", {VK_ADD}, 0x8001, gaOpen},
        {"down walks into an open group", {VK_RIGHT, VK_DOWN, VK_DOWN}, 0x4003, gaOpen},
        {"a nested group", {VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN}, 0x4001, gbOpen},
        {"left on a chapter goes to its group", {VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_LEFT}, 0x8002, gbOpen},
        {"left closes an open group", {VK_RIGHT, VK_DOWN, VK_RIGHT, VK_LEFT}, 0x8002, gbClosed},
        {"space opens a group whose bit was stale", {VK_RIGHT, VK_DOWN, VK_SPACE}, 0x8002, gbOpen},
        {"left on a closed group goes up", {VK_RIGHT, VK_DOWN, VK_LEFT}, 0x8001, gaOpen},
        {"minus closes", {VK_RIGHT, VK_SUBTRACT}, 0x8001, closed},
        {"left at the top level stays", {VK_LEFT}, 0x8001, closed},
        {"space opens a group", {VK_SPACE}, 0x8001, gaOpen},
        {"return closes it again", {VK_SPACE, VK_RETURN}, 0x8001, closed},
        {"end", {VK_RIGHT, VK_END}, 0x8003, gaOpen},
        {"home", {VK_END, VK_HOME}, 0x8001, closed},
        {"right on a chapter does nothing", {VK_RIGHT, VK_DOWN, VK_DOWN, VK_RIGHT}, 0x4003, gaOpen},
    };
    for (const Case& c : cases) {
        // Releases the previous case's list, so every case starts from a newly laid-out collapsed
        // book and not from the last case's state.
        ReleaseIndexList(list);
        ASSERT_EQ(LayOut(CollapsedBook(), 100), LAYOUT_DONE);
        FocusArticleLine(list, 0); // no chapter 0: the first visible record
        // Each case must start with the focus on ga, the first visible record.
        ASSERT_EQ(FocusedId(), 0x8001);
        EXPECT_EQ(Press(c.keys), INDEX_KEY_TAKEN) << c.what;
        EXPECT_EQ(FocusedId(), c.focused) << c.what;
        EXPECT_EQ(VisibleRecords(), c.visible) << c.what;
    }
}

// The path to a2 shows gb drawn closed over a2, and a3 after it; a1 stays hidden.
TEST_F(IndexFocusTest, GroupsOnThePathOpenAndCloseByWhatTheyShow)
{
    // One key sequence pressed with the focus on a2 after the path to a2 has been opened.
    struct Case {
        std::vector<unsigned> keys;
        uint16_t focused;
        std::vector<std::string> visible;
    };
    const std::vector<std::string> path = {"8001", "8002", "4002", "4003", "8003"};
    const std::vector<std::string> gbShut = {"8001", "8002", "4003", "8003"};
    const std::vector<std::string> gbWhole = {"8001", "8002o", "4001", "4002", "4003", "8003"};
    // The first LEFT moves from a2 to gb. A second LEFT closes gb, because gb shows a child, and
    // this hides a2. A third LEFT moves up to ga, and a fourth closes ga, leaving only the two top
    // groups. RETURN shuts gb while gb shows part of its children, and opens gb whole once it is
    // shut.
    const Case cases[] = {
        {{VK_LEFT}, 0x8002, path},
        {{VK_LEFT, VK_LEFT}, 0x8002, gbShut},
        {{VK_LEFT, VK_RIGHT}, 0x8002, gbWhole},
        {{VK_LEFT, VK_RIGHT, VK_RIGHT}, 0x4001, gbWhole},
        {{VK_LEFT, VK_LEFT, VK_LEFT}, 0x8001, gbShut},
        {{VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT}, 0x8001, {"8001", "8003"}},
        {{VK_LEFT, VK_RETURN}, 0x8002, gbShut},
        {{VK_LEFT, VK_LEFT, VK_RETURN}, 0x8002, gbWhole},
    };
    for (const Case& c : cases) {
        ReleaseIndexList(list);
        ASSERT_EQ(LayOut(CollapsedBook(), 100), LAYOUT_DONE);
        OpenPathToArticle(list, 2);
        FocusArticleLine(list, 2);
        // Checks the starting path before each case, so a failure points at the keys and not at
        // OpenPathToArticle.
        ASSERT_EQ(VisibleRecords(), path);
        EXPECT_EQ(Press(c.keys), INDEX_KEY_TAKEN);
        EXPECT_EQ(FocusedId(), c.focused) << c.keys.size() << " keys";
        EXPECT_EQ(VisibleRecords(), c.visible) << c.keys.size() << " keys";
    }
}

TEST_F(IndexFocusTest, ReturnOrSpaceOnAChapterChoosesIt)
{
    for (unsigned key : {VK_RETURN, VK_SPACE}) {
        ReleaseIndexList(list);
        ASSERT_EQ(LayOut(CollapsedBook(), 100), LAYOUT_DONE);
        OpenPathToArticle(list, 2);
        FocusArticleLine(list, 2);
        EXPECT_EQ(FocusedId(), 0x4002);
        // On a chapter the key returns that chapter's number instead of INDEX_KEY_TAKEN: 2 for a2
        // here, and 3 for a3 after DOWN.
        EXPECT_EQ(IndexListKey(list, key), 2);
        EXPECT_EQ(IndexListKey(list, VK_DOWN), INDEX_KEY_TAKEN);
        EXPECT_EQ(IndexListKey(list, key), 3);
    }
}

TEST_F(IndexFocusTest, OtherKeysAreLeftAndPageKeysScrollWithoutMovingTheFocus)
{
    // The list is three lines high over the seven lines of the open book, so it can scroll.
    ASSERT_EQ(LayOut(OpenBook(), 100, 3 * LINE_HEIGHT), LAYOUT_DONE);
    FocusArticleLine(list, 3);
    EXPECT_EQ(IndexListKey(list, VK_F1), INDEX_KEY_IGNORED);
    EXPECT_EQ(IndexListKey(list, 'A'), INDEX_KEY_IGNORED);
    // A null list ignores any key.
    EXPECT_EQ(IndexListKey(nullptr, VK_DOWN), INDEX_KEY_IGNORED);
    // Page keys change topLine but, as the last check shows, leave the focus on a3.
    EXPECT_EQ(IndexListKey(list, VK_NEXT), INDEX_KEY_TAKEN);
    EXPECT_EQ(list->topLine, 1);
    EXPECT_EQ(IndexListKey(list, VK_PRIOR), INDEX_KEY_TAKEN);
    EXPECT_EQ(list->topLine, 0);
    EXPECT_EQ(FocusedId(), 0x4003);
}

// Seven lines of ten pixels in a list of three: the focus stays on the drawn lines.
TEST_F(IndexFocusTest, MovingTheFocusScrollsItIntoView)
{
    // The list is three lines high over seven lines: ga 0, gb 1, a1 2, a2 3, a3 4, gc 5, a4 6.
    ASSERT_EQ(LayOut(OpenBook(), 100, 3 * LINE_HEIGHT), LAYOUT_DONE);
    FocusArticleLine(list, 0);
    struct Step {
        unsigned key;
        uint16_t focused;
        int topLine;
    };
    const Step steps[] = {
        {VK_DOWN, 0x8002, 0}, {VK_DOWN, 0x4001, 0}, {VK_DOWN, 0x4002, 1}, {VK_DOWN, 0x4003, 2},
        {VK_END, 0x4004, 4},  {VK_UP, 0x8003, 4},   {VK_UP, 0x4003, 4}, {VK_UP, 0x4002, 3},
        {VK_HOME, 0x8001, 0},
    };
    for (const Step& step : steps) {
        ASSERT_EQ(IndexListKey(list, step.key), INDEX_KEY_TAKEN);
        EXPECT_EQ(FocusedId(), step.focused) << "key " << step.key;
        EXPECT_EQ(list->topLine, step.topLine) << "key " << step.key << " to " << std::hex << step.focused;
    }
}

TEST_F(IndexFocusTest, ANewLayoutKeepsTheFocusAndAHiddenOneMovesUp)
{
    ASSERT_EQ(LayOut(OpenBook(), 100), LAYOUT_DONE);
    FocusArticleLine(list, 4);
    ASSERT_EQ(FocusedId(), 0x4004);
    // A resize lays the same records out again, and the focus must survive it.
    ASSERT_EQ(ResizeIndexList(list, 60, 200), LAYOUT_DONE);
    EXPECT_EQ(FocusedId(), 0x4004);

    // The same records collapsed: a2 is hidden with its groups, so the focus goes up to ga.
    FocusArticleLine(list, 2);
    // Lays out the collapsed records over the existing list with true. a2 and gb are now hidden,
    // so the focus moves up to their visible ancestor ga.
    ASSERT_EQ(LayoutIndexList(list, BuildIndex(CollapsedBook()), true), LAYOUT_DONE);
    EXPECT_EQ(FocusedId(), 0x8001);
}

TEST_F(IndexFocusTest, ATappedGroupTakesTheFocus)
{
    ASSERT_EQ(LayOut(CollapsedBook(), 100), LAYOUT_DONE);
    FocusArticleLine(list, 0);
    // Toggling a group by its line also moves the focus onto that group.
    ToggleGroup(list, LineOfId(0x8003));
    EXPECT_EQ(FocusedId(), 0x8003);
}

TEST_F(IndexFocusTest, TheFocusedRecordIsDrawnInTheFocusColours)
{
    // The group's text wraps onto two lines at this width; both carry the focus.
    ASSERT_EQ(LayOut({{0x8001, 0xC1, 0, "ggg hh"}, {0x4001, 0x81, 1, "a1"}}, 25), LAYOUT_DONE);
    FocusArticleLine(list, 0);
    ASSERT_EQ(PaintIndexList(list, true), 0);
    // Three runs are drawn: two for the wrapped group and one for a1.
    ASSERT_EQ(dc.textRuns.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(dc.textRuns[i].textColor, GetSysColor(COLOR_HIGHLIGHTTEXT)) << i;
        EXPECT_EQ(dc.textRuns[i].bkColor, GetSysColor(COLOR_HIGHLIGHT)) << i;
    }
    // Only the focused record's lines get the highlight background.
    EXPECT_NE(dc.textRuns[2].bkColor, GetSysColor(COLOR_HIGHLIGHT));
    // Guards the test itself: if the two system colours were equal, the colour checks above would
    // prove nothing.
    EXPECT_NE(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT));
}

} // namespace
