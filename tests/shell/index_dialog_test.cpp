/*
 * Drives the index dialog through IndexDialogProc with scripted taps, keys, commands, scroll
 * requests, resizes and a nested second dialog. It checks the IndexDialogState the procedure works
 * on: the article chosen and the IndexList it holds while open. The helpers read the list's lines
 * directly, turning an article into a tap point from the list's own geometry or checking its
 * visible flag. Run resets the record and seeds chosenArticle with the current article before each
 * run. The tests expect the list pointer to be null again once the dialog ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "index/index_focus.h"
#include "index/index_list.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/book_module.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "shell/index_dialog.h"
#include "state/app_state.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/app_state_guard.h"

namespace {

// Proverbs 3 in the book's numbering, and the chapter after it.
constexpr uint16_t PROVERBS_3 = 153;
// It stands in the same group as the current chapter, so it shows when the dialog opens.
constexpr uint16_t PROVERBS_4 = 154;
constexpr int FONT_SIZE = 16;

// A point in client coordinates, in pixels.
struct Point {
    int x;
    int y;
};

// Where a tap hits the first visible line of `article`, from the list's own geometry; y is -1
// when the line is not drawn.
Point TapPointOf(const IndexList* list, int article)
{
    // y starts at the list's top. passed counts visible lines, so the first topLine of them are
    // skipped without adding their height, since they are scrolled out.
    int y = list->listTop;
    int passed = 0;
    // The line array ends at the first line whose flags are 0.
    for (const IndexLine* line = list->lines; line->flags != 0; ++line) {
        if ((line->flags & LINE_VISIBLE) == 0) {
            continue;
        }
        // Post-increment: with topLine 2, the first two visible lines are skipped and the third is
        // drawn at listTop.
        if (passed++ < list->topLine) {
            continue;
        }
        if (IsIndexLink(line->id) && IndexLinkArticle(line->id) == article) {
            // One pixel inside the line's left edge and halfway down it.
            return {line->x + 1, y + line->height / 2};
        }
        y += line->height;
    }
    // The result is also {0, -1} when the line is hidden, scrolled above the top, or missing.
    return {0, -1};
}

bool IsVisible(const IndexList* list, int article)
{
    for (const IndexLine* line = list->lines; line->flags != 0; ++line) {
        // The first link line for the article decides.
        if (IsIndexLink(line->id) && IndexLinkArticle(line->id) == article) {
            return (line->flags & LINE_VISIBLE) != 0;
        }
    }
    return false;
}

intptr_t Tap(WindowHandle dialog, Point at)
{
    // x goes in the low word and y in the high word, as 16 bits, so a y of -1 arrives as 0xFFFF.
    return SendMessage(dialog, MSG_LBUTTON_DOWN, 0,
                       MakeLong(static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y)));
}

class IndexDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        appState = AppState{};
        appState.instance = &module;
        appState.flags = DEFAULT_FLAGS;
        appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
        appState.font.fontSize = FONT_SIZE;
        appState.currentArticle = PROVERBS_3;
    }

    // What RunIndexDialog does, with a script acting as the user once the dialog started; the
    // dialog's record is `state`.
    uint16_t Run(const DialogScript& script)
    {
        // A fresh record for each run lets the case loops run the dialog repeatedly, and seeding
        // chosenArticle makes OK return the current article.
        state = IndexDialogState{};
        state.dialogFont = &appState.font;
        state.chosenArticle = appState.currentArticle;
        RunScriptedDialogOf(&module, INDEX_DIALOG_ID, nullptr, IndexDialogProc, reinterpret_cast<intptr_t>(&state),
                            script);
        // This is read after the dialog has ended, so it is what OK, Cancel or a tap left behind.
        return state.chosenArticle;
    }

    // Opens every group, so that the list is many pages long.
    static void OpenEverything(IndexList* list)
    {
        for (IndexLine* line = list->lines; line->flags != 0; ++line) {
            // A nested group met after its parent has been opened is visible by then, so it is
            // opened in the same pass.
            if (IsIndexGroup(line->id) && (line->flags & LINE_VISIBLE) != 0 && (line->flags & LINE_EXPANDED) == 0) {
                ToggleGroup(list, line);
            }
        }
    }

    AppStateGuard appStateGuard;
    const ResourceModule module = ProgramResources(BOOK_MODULE.entries);
    IndexDialogState state{};
};

TEST_F(IndexDialogTest, OpensAlongThePathToTheCurrentChapterAtTheTop)
{
    Run([this](WindowHandle dialog) {
        // The procedure sets the list while the dialog starts.
        const IndexList* list = state.indexList;
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(IsVisible(list, PROVERBS_3));
        EXPECT_TRUE(IsVisible(list, PROVERBS_4)) << "the record after it";
        // Only the current chapter and the next are shown, not the rest of the group, and article
        // 1, elsewhere in the book, stays hidden.
        EXPECT_FALSE(IsVisible(list, PROVERBS_3 + 2));
        EXPECT_FALSE(IsVisible(list, 1));
        EXPECT_EQ(list->topLine, 0);
        // The list fills the client area, which leaves the scroll bar out.
        Rect client = GetClientRect(dialog);
        EXPECT_EQ(list->listWidth, client.right);
        EXPECT_EQ(list->listHeight, client.bottom);
        EXPECT_LT(client.right, GetWindowRect(dialog).right - GetWindowRect(dialog).left);
    });
}

TEST_F(IndexDialogTest, Results)
{
    struct Case {
        const char* name;
        std::function<void(WindowHandle, const IndexList*)> script;
        uint16_t result;
        bool command; // ends through OK or Cancel, so the run returns the result too
    };
    // A tap chooses a chapter and ends the dialog without a command, so only the value read right
    // after the tap is checked.
    const std::vector<Case> cases = {
        {"tapped_chapter",
         [](WindowHandle dialog, const IndexList* list) { Tap(dialog, TapPointOf(list, PROVERBS_4)); }, PROVERBS_4,
         false},
        {"tapped_current_chapter",
         [](WindowHandle dialog, const IndexList* list) { Tap(dialog, TapPointOf(list, PROVERBS_3)); }, PROVERBS_3,
         false},
        {"ok", [](WindowHandle dialog, const IndexList*) { SendMessage(dialog, MSG_COMMAND, IDOK_COMMAND, 0); },
         PROVERBS_3, true},
        {"cancel",
         [](WindowHandle dialog, const IndexList*) { SendMessage(dialog, MSG_COMMAND, IDCANCEL_COMMAND, 0); }, 0,
         true},
        {"cancel_after_a_tap_below_the_lines",
         [](WindowHandle dialog, const IndexList*) {
             Rect client = GetClientRect(dialog);
             // One pixel above the bottom lies below the lines of the short opening list, so the
             // tap chooses nothing and Cancel then gives 0.
             Tap(dialog, {client.right / 2, client.bottom - 1});
             SendMessage(dialog, MSG_COMMAND, IDCANCEL_COMMAND, 0);
         },
         0, true},
    };
    for (const Case& c : cases) {
        // Read right after the action: the script's runner cancels a dialog that a tap ended.
        uint16_t chosen = 0xFFFF;
        uint16_t returned = Run([&](WindowHandle dialog) {
            c.script(dialog, state.indexList);
            chosen = state.chosenArticle;
        });
        EXPECT_EQ(chosen, c.result) << c.name;
        if (c.command) {
            EXPECT_EQ(returned, c.result) << c.name;
        }
        // Every way of ending frees the list and clears the pointer.
        EXPECT_EQ(state.indexList, nullptr) << c.name << ": released with the dialog";
    }
}

TEST_F(IndexDialogTest, OpensWithTheFocusOnTheCurrentChapterAndKeysChooseAsATapDoes)
{
    struct Case {
        std::vector<unsigned> keys;
        uint16_t chosen;
    };
    // Return chooses the focused current chapter. Down then Space chooses the next one. Down then
    // Up comes back before Return.
    const Case cases[] = {
        {{VK_RETURN}, PROVERBS_3},
        {{VK_DOWN, VK_SPACE}, PROVERBS_4},
        {{VK_DOWN, VK_UP, VK_RETURN}, PROVERBS_3},
    };
    for (const Case& c : cases) {
        uint16_t chosen = 0xFFFF;
        Run([&](WindowHandle dialog) {
            IndexLine* focus = FocusedIndexLine(state.indexList);
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(IndexLinkArticle(focus->id), PROVERBS_3);
            for (unsigned key : c.keys) {
                // Keys the dialog handles return 0.
                EXPECT_EQ(SendMessage(dialog, MSG_KEY_DOWN, key, 0), 0) << key;
            }
            chosen = state.chosenArticle;
        });
        EXPECT_EQ(chosen, c.chosen) << c.keys.size() << " keys";
    }
}

TEST_F(IndexDialogTest, PageKeysMoveOneLineAndTheBarsPageRequestsMoveTheLinesDrawn)
{
    Run([this](WindowHandle dialog) {
        IndexList* list = state.indexList;
        OpenEverything(list);
        // The paint sets linesDrawn for the current size, which is the page length the bar's page
        // requests use.
        SendMessage(dialog, MSG_PAINT, 0, 0);
        const int page = list->linesDrawn;
        ASSERT_GT(list->lastTopLine, 2 * page);
        struct Step {
            unsigned message;
            uintptr_t wParam;
            int topLine;
        };
        // Traced from 0: the page keys move one line at a time, 0, 1, 2, 1. The bar's page down
        // adds a page and page up takes it off. The thumb at 0x7FFF stops at lastTopLine. One
        // wheel notch down moves three lines, 1 to 4, and one notch up moves back.
        const Step steps[] = {
            {MSG_KEY_DOWN, VK_NEXT, 1},
            {MSG_KEY_DOWN, VK_NEXT, 2},
            {MSG_KEY_DOWN, VK_PRIOR, 1},
            {MSG_VSCROLL, SB_PAGEDOWN, 1 + page},
            {MSG_VSCROLL, SB_PAGEUP, 1},
            {MSG_VSCROLL, SB_LINEDOWN, 2},
            {MSG_VSCROLL, static_cast<uintptr_t>(MakeLong(SB_THUMBPOSITION, 0x7FFF)), list->lastTopLine},
            {MSG_VSCROLL, SB_TOP, 0},
            {MSG_VSCROLL, SB_BOTTOM, 1},
            {MSG_MOUSE_WHEEL, static_cast<uintptr_t>(MakeLong(0, static_cast<uint16_t>(-WHEEL_DELTA))), 4},
            {MSG_MOUSE_WHEEL, static_cast<uintptr_t>(MakeLong(0, WHEEL_DELTA)), 1},
        };
        for (const Step& step : steps) {
            SendMessage(dialog, step.message, step.wParam, 0);
            EXPECT_EQ(list->topLine, step.topLine) << step.message << " " << step.wParam;
            ScrollInfo bar = dialog->GetVerticalScrollInfo();
            EXPECT_EQ(bar.position, step.topLine) << "the scroll bar follows";
            // The bar's maximum is the last top line, not the line count.
            EXPECT_EQ(bar.maximum, list->lastTopLine);
        }
        // A key the dialog does not handle returns 1.
        EXPECT_EQ(SendMessage(dialog, MSG_KEY_DOWN, VK_F11, 0), 1) << "other keys are left alone";
    });
}

TEST_F(IndexDialogTest, OpenPathSurvivesASizeChange)
{
    Run([this](WindowHandle dialog) {
        Rect frame = GetWindowRect(dialog);
        // One size narrower by 80 pixels and one wider by 200, each 50 pixels taller.
        for (int width : {frame.right - frame.left - 80, frame.right - frame.left + 200}) {
            MoveWindow(dialog, frame.left, frame.top, width, frame.bottom - frame.top + 50, false);
            const IndexList* list = state.indexList;
            EXPECT_EQ(list->listWidth, GetClientRect(dialog).right) << width;
            EXPECT_TRUE(IsVisible(list, PROVERBS_3)) << width;
            EXPECT_TRUE(IsVisible(list, PROVERBS_4)) << width;
            EXPECT_FALSE(IsVisible(list, 1)) << width;
        }
        // Still a working list: its chapter can be chosen.
        Tap(dialog, TapPointOf(state.indexList, PROVERBS_4));
        // A tap at the point computed after the resizes still hits the chapter.
        EXPECT_EQ(state.chosenArticle, PROVERBS_4);
    });
}

// A second dialog opened over the first keeps its own record: its choice and its list's end leave
// the first one's alone.
TEST_F(IndexDialogTest, TwoDialogsKeepTheirOwnState)
{
    Run([this](WindowHandle outer) {
        const IndexList* outerList = state.indexList;
        ASSERT_NE(outerList, nullptr);
        IndexDialogState inner{};
        inner.dialogFont = &appState.font;
        // The inner dialog is seeded with the next chapter, so its list opens along the path to
        // that chapter.
        inner.chosenArticle = PROVERBS_4;
        RunScriptedDialogOf(&module, INDEX_DIALOG_ID, outer, IndexDialogProc, reinterpret_cast<intptr_t>(&inner),
                            [&](WindowHandle dialog) {
                                EXPECT_NE(inner.indexList, outerList);
                                EXPECT_TRUE(IsVisible(inner.indexList, PROVERBS_4));
                                SendMessage(dialog, MSG_COMMAND, IDCANCEL_COMMAND, 0);
                            });
        // Cancel sets the inner record's choice to 0 and frees only the inner list.
        EXPECT_EQ(inner.chosenArticle, 0);
        EXPECT_EQ(inner.indexList, nullptr);
        EXPECT_EQ(state.indexList, outerList) << "the first dialog's list outlives the second";
        EXPECT_EQ(state.chosenArticle, PROVERBS_3);
        Tap(outer, TapPointOf(state.indexList, PROVERBS_4));
        EXPECT_EQ(state.chosenArticle, PROVERBS_4);
    });
}

} // namespace
