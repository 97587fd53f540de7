/*
 * Builds the program's menu bar over a plain test window and checks which menus hold the reverse,
 * bookmark and citation items and how their check marks follow appState. SetUp resets appState,
 * registers a window class whose procedure only defers to DefWindowProc, and makes that window
 * appState.mainWindow so the bar has an owner. TearDown destroys any bar still held in
 * appState.menuBar before the window itself. appState.menuBarOnBottom picks the layout: 0 gives a
 * command bar with one menu holding every item, 1 a bottom bar with a popup per button. The last
 * test instead creates a window run by MainWindowProc, which builds its own bar.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/menu_bar.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "shell/check_marks.h"
#include "shell/citation_menu.h"
#include "shell/main_window.h"
#include "shell/menu_bar_setup.h"
#include "state/app_state.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/program_module.h"

namespace {

intptr_t PlainProcedure(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

class MenuBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        appState = AppState{};
        appState.instance = &ProgramModule();
        RegisterWindowClass({0, PlainProcedure, &ProgramModule(), PROGRAM_ICON_ID, u"MenuBarTest"});
        window = CreateWindowEx(0, u"MenuBarTest", u"Menu bar test", WS_VISIBLE);
        ASSERT_NE(window, nullptr);
        appState.mainWindow = window;
    }
    void TearDown() override
    {
        if (appState.menuBar != nullptr) {
            DestroyWindow(appState.menuBar);
        }
        DestroyWindow(window);
    }

    WindowHandle window = nullptr;
    AppStateGuard appStateGuard;
};

// Our platform reports 4.20, so the stored choice decides which bar is made.
TEST_F(MenuBarTest, CommandBarHoldsBothItemsInItsOneMenu)
{
    // With menuBarOnBottom at 0 both items sit in the command bar's single menu, and there is no
    // File submenu to look up.
    appState.menuBarOnBottom = 0;
    CreateMenuBar();
    ASSERT_NE(appState.menuBar, nullptr);
    EXPECT_GT(appState.menuBarHeight, 0);
    MenuHandle menu = CommandBarGetMenu(appState.menuBar, 0);
    EXPECT_NE(GetMenuItemState(menu, CMD_REVERSE), MENU_ITEM_MISSING);
    EXPECT_NE(GetMenuItemState(menu, CMD_BOOKMARK), MENU_ITEM_MISSING);
    EXPECT_EQ(MenuBarGetSubMenu(appState.menuBar, CMD_MENU_FILE), nullptr);
}

TEST_F(MenuBarTest, BottomBarHasAPopupPerButton)
{
    appState.menuBarOnBottom = 1;
    CreateMenuBar();
    ASSERT_NE(appState.menuBar, nullptr);
    EXPECT_EQ(appState.menuBarOnBottom, 1);
    // The bottom bar splits the items: reverse sits under File and bookmark under Go, and File
    // must not also hold bookmark.
    MenuHandle file = MenuBarGetSubMenu(appState.menuBar, CMD_MENU_FILE);
    MenuHandle go = MenuBarGetSubMenu(appState.menuBar, CMD_MENU_GO);
    EXPECT_NE(GetMenuItemState(file, CMD_REVERSE), MENU_ITEM_MISSING);
    EXPECT_EQ(GetMenuItemState(file, CMD_BOOKMARK), MENU_ITEM_MISSING);
    EXPECT_NE(GetMenuItemState(go, CMD_BOOKMARK), MENU_ITEM_MISSING);
}

TEST_F(MenuBarTest, ReverseCheckFollowsTheStoredBitAndTogglesWithIt)
{
    for (int onBottom : {0, 1}) {
        appState.menuBarOnBottom = onBottom;
        appState.flags = DEFAULT_FLAGS | REVERSE_FLAG;
        CreateMenuBar();
        // The same checks run in both layouts, each time finding whichever menu holds the reverse
        // item.
        MenuHandle menu = onBottom != 0 ? MenuBarGetSubMenu(appState.menuBar, CMD_MENU_FILE)
                                        : CommandBarGetMenu(appState.menuBar, 0);
        // CHECK_MODE_SET copies the stored reverse bit onto the item; each CHECK_MODE_TOGGLE then
        // flips the bit in appState.flags and the check together.
        UpdateReverseCheck(window, CHECK_MODE_SET);
        EXPECT_EQ(GetMenuItemState(menu, CMD_REVERSE), MF_CHECKED);
        UpdateReverseCheck(window, CHECK_MODE_TOGGLE);
        EXPECT_EQ(GetMenuItemState(menu, CMD_REVERSE), MF_UNCHECKED);
        EXPECT_EQ(appState.flags & REVERSE_FLAG, 0u);
        UpdateReverseCheck(window, CHECK_MODE_TOGGLE);
        EXPECT_EQ(GetMenuItemState(menu, CMD_REVERSE), MF_CHECKED);
        EXPECT_NE(appState.flags & REVERSE_FLAG, 0u);
        // The bar is destroyed and cleared on each pass, so the next CreateMenuBar starts fresh
        // and TearDown does not destroy it a second time.
        DestroyWindow(appState.menuBar);
        appState.menuBar = nullptr;
    }
}

TEST_F(MenuBarTest, CitationItemsAreCheckedOneAtATime)
{
    appState.menuBarOnBottom = 1;
    appState.citation = CitationPlace::NONE;
    CreateMenuBar();
    MenuHandle menu = MenuBarGetSubMenu(appState.menuBar, CMD_MENU_FILE);
    // Lists which of the three citation items are checked, so each expectation demands exactly
    // one.
    auto checked = [menu] {
        std::vector<unsigned> items;
        for (unsigned command : {CMD_CITATION_AFTER, CMD_CITATION_BEFORE, CMD_CITATION_NONE}) {
            if (GetMenuItemState(menu, command) == MF_CHECKED) {
                items.push_back(command);
            }
        }
        return items;
    };
    UpdateCitationChecks();
    EXPECT_EQ(checked(), std::vector<unsigned>{CMD_CITATION_NONE});
    // Through the main window's commands, as the menu sends them.
    EXPECT_EQ(HandleCommand(window, CMD_CITATION_BEFORE), COMMAND_HANDLED);
    // The command changes appState.citation and moves the check in one step, with no separate
    // refresh call.
    EXPECT_EQ(appState.citation, CitationPlace::BEFORE);
    EXPECT_EQ(checked(), std::vector<unsigned>{CMD_CITATION_BEFORE});
    HandleCommand(window, CMD_CITATION_AFTER);
    EXPECT_EQ(appState.citation, CitationPlace::AFTER);
    EXPECT_EQ(checked(), std::vector<unsigned>{CMD_CITATION_AFTER});
}

TEST_F(MenuBarTest, BookmarkCheckFollowsTheCurrentArticle)
{
    CreateMenuBar();
    MenuHandle menu = CommandBarGetMenu(appState.menuBar, 0);
    // bookmarkCount is 2, so the list holds 5 and 9 and its trailing 0 lies past the count.
    // Article 9 is then checked and article 6 is not.
    uint16_t list[] = {5, 9, 0};
    appState.bookmarks = list;
    appState.bookmarkCount = 2;
    appState.currentArticle = 9;
    UpdateBookmarkCheck(window, CHECK_MODE_SET);
    EXPECT_EQ(GetMenuItemState(menu, CMD_BOOKMARK), MF_CHECKED);
    appState.currentArticle = 6;
    UpdateBookmarkCheck(window, CHECK_MODE_SET);
    EXPECT_EQ(GetMenuItemState(menu, CMD_BOOKMARK), MF_UNCHECKED);
    // The list is a local array, so appState must not keep pointing at it once the test returns.
    appState.bookmarks = nullptr;
}

// The main window hands the check mark's refresh down to the navigation when it is created, so a
// move onto a bookmarked article checks "&Bookmark".
TEST_F(MenuBarTest, AMoveInTheMainWindowRefreshesTheBookmarkCheck)
{
    RegisterWindowClass({0, MainWindowProc, &ProgramModule(), PROGRAM_ICON_ID, u"MainWindowTest"});
    // Taken from malloc rather than a local array, because destroying the window frees the list.
    appState.bookmarks = static_cast<uint16_t*>(std::malloc(2 * sizeof(uint16_t)));
    appState.bookmarks[0] = 5;
    appState.bookmarks[1] = 0;
    appState.bookmarkCount = 1;
    // Article 4 is not bookmarked and article 5 is, so one next-article command must turn the
    // check on.
    appState.currentArticle = 4;
    WindowHandle main = CreateWindowEx(0, u"MainWindowTest", u"Main window test", WS_VISIBLE);
    ASSERT_NE(main, nullptr);
    MenuHandle menu = CommandBarGetMenu(appState.menuBar, 0);
    EXPECT_EQ(GetMenuItemState(menu, CMD_BOOKMARK), MF_UNCHECKED);

    SendMessage(main, MSG_COMMAND, CMD_NEXT_ARTICLE, 0);
    EXPECT_EQ(appState.currentArticle, 5);
    EXPECT_EQ(GetMenuItemState(menu, CMD_BOOKMARK), MF_CHECKED);

    // Its destruction runs the exit sequence, which frees the view, the bar's owner and the list.
    DestroyWindow(main);
    // Takes the quit request left by the exit sequence, so it is not left pending.
    TakeQuitRequest();
}

} // namespace
