/*
 * Opens the real main window and checks its page context menu by replacing the popup menu with
 * Answer. Answer records the items, their enabled and checked states and the position asked for,
 * then returns the command preset in record.answer. A right click is sent as MSG_CONTEXT_MENU with
 * a packed point, and the keyboard form uses CONTEXT_MENU_AT_CARET. The chosen command then runs,
 * so each test checks its result on the clipboard, in the find-all dialog or in the bookmark
 * state. SetUp resets the global record and clears the clipboard, so no test sees another test's
 * menu or copy.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <vector>

#include "index/bookmarks.h"
#include "platform/dialog.h"
#include "platform/popup_menu.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "search/find_all_dialog.h"
#include "state/app_state.h"
#include "store/records.h"
#include "tests/shell/real_main_window_fixture.h"
#include "tests/support/message_box_recorder.h"
#include "view/article_view.h"
#include "view/text_selection.h"

namespace {

constexpr std::u16string_view CLASS_NAME = u"PageContextMenuTest";

// What the last menu offered, and the item the test chooses from it.
struct MenuRecord {
    std::vector<std::u16string> texts;
    std::vector<bool> enabled;
    std::vector<bool> checked;
    int x = -1;
    int y = -1;
    // The command Answer returns as if chosen; 0 unless a test sets one.
    unsigned answer = 0;
};
MenuRecord record;

// Installed as the popup menu hook: replaces record's lists with the items offered, in order, and
// returns record.answer without showing anything.
unsigned Answer(std::span<const PopupMenuItem> items, int x, int y, WindowHandle)
{
    record.texts.clear();
    record.enabled.clear();
    record.checked.clear();
    for (const PopupMenuItem& item : items) {
        record.texts.emplace_back(item.text);
        record.enabled.push_back(item.enabled);
        record.checked.push_back(item.checked);
    }
    record.x = x;
    record.y = y;
    return record.answer;
}

class PageContextMenuTest : public RealMainWindowTest {
protected:
    // Registered once for the suite, before any test creates a window of this class.
    static void SetUpTestSuite() { RegisterClass(CLASS_NAME); }

    void SetUp() override
    {
        RealMainWindowTest::SetUp();
        Create(CLASS_NAME, 0);
        previousHook = SetPopupMenuTestHook(Answer);
        record = MenuRecord{};
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        SetPopupMenuTestHook(previousHook);
        // The find-all dialog opened by a menu choice is closed here, before the window goes.
        CloseFindAllDialog();
        RealMainWindowTest::TearDown();
    }

    // Just inside the right end of the first verse's first line: its number, "א", as read first.
    PackedPoint OnFirstVerseNumber() const
    {
        // Walks the lines until one with flags 0, which ends the list, and takes the first whose
        // flags equal VERSE_FLAGS.
        const ArticleView* view = appState.view;
        for (int i = 0; view->lines[i].flags != 0; ++i) {
            const LineRecord& line = view->lines[i];
            if (line.flags == VERSE_FLAGS) {
                // Two pixels in from the line's right end and halfway down its row: a line at x
                // 100, width 400 and height 24, after two plain 24-pixel rows, gives x 498 and y
                // pageTop + 48 + 12.
                return PackedPoint{line.x + line.width - 2, view->pageTop + RowTop(i) + line.height / 2};
            }
        }
        ADD_FAILURE() << "no verse line";
        return PackedPoint{0, 0};
    }

    // Pixels from the page's top to the line's row, with the page at its first row.
    int RowTop(int index) const
    {
        int y = 0;
        for (int i = 0; i < index; ++i) {
            const LineRecord& line = appState.view->lines[i];
            y += line.height * ((line.flags & PARA_BLANK_ROW_AFTER) != 0 ? 2 : 1);
        }
        return y;
    }

    // Sends the point packed into lParam, as a mouse-driven context menu arrives.
    void RightClick(PackedPoint at) { SendMessage(window, MSG_CONTEXT_MENU, 0, PackPoint(at.x, at.y)); }

    PopupMenuHandler previousHook = nullptr;
};

// The items in the order offered; Find All is index 3 and Bookmark index 5, which later checks
// index by number.
const std::vector<std::u16string> ITEMS = {u"Copy",     u"Copy Chapter", u"Append to Clipboard",
                                           u"Find All", u"Go To...",     u"Bookmark", u"Add Note..."};

TEST_F(PageContextMenuTest, ARightClickOffersTheItemsAndFindsAllOfTheWordUnderThePointer)
{
    // Find All on the word under the pointer is preset as the choice.
    record.answer = CMD_FIND_ALL_WORD;
    const PackedPoint at = OnFirstVerseNumber();
    RightClick(at);
    EXPECT_EQ(record.texts, ITEMS);
    EXPECT_EQ(record.enabled, (std::vector<bool>{false, true, true, true, true, true, true})) << "Copy wants a selection";
    EXPECT_EQ(record.checked, (std::vector<bool>(ITEMS.size(), false)));
    // The menu opens at the clicked point itself.
    EXPECT_EQ(record.x, at.x);
    EXPECT_EQ(record.y, at.y);

    // The pattern and hit list are read through this handle; they hold the word from the right
    // click only if it is the dialog the menu choice opened.
    WindowHandle dialog = OpenFindAllDialog(window);
    ASSERT_NE(dialog, nullptr);
    char16_t pattern[SEARCH_STRING_CAPACITY] = {};
    GetDlgItemText(dialog, FIND_PATTERN_EDIT_ID, pattern, SEARCH_STRING_CAPACITY);
    // The text at the verse line's right end is its number, so that is what Find All searches for.
    EXPECT_EQ(std::u16string(pattern), u"א");
    EXPECT_GT(ListBoxGetCount(dialog, HIT_LIST_ID), 0) << "its places are listed at once";
}

TEST_F(PageContextMenuTest, CopyTakesTheSelectionCopyChapterTheChapter)
{
    ArticleView* view = appState.view;
    const PackedPoint at = OnFirstVerseNumber();
    // Selecting the paragraph at the point is what turns Copy on, at index 0.
    SelectParagraphAt(view, at.x, at.y);
    record.answer = CMD_COPY;
    RightClick(at);
    EXPECT_TRUE(record.enabled[0]);
    const QString selection = QGuiApplication::clipboard()->text();
    // The copy starts with the verse number and a space and ends with the place in parentheses and
    // a newline.
    EXPECT_TRUE(selection.startsWith(QStringLiteral("א "))) << selection.toStdString();
    EXPECT_TRUE(selection.endsWith(QStringLiteral("(תהלים קיט:א)\n"))) << selection.toStdString();

    record.answer = CMD_COPY_CHAPTER;
    RightClick(at);
    const QString chapter = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(chapter.contains(QStringLiteral("פרק קיט"))) << "the whole chapter, heading and all";
    // Besides the heading, a chapter copy is over ten times the length of the one verse.
    EXPECT_GT(chapter.size(), 10 * selection.size());
}

TEST_F(PageContextMenuTest, TheKeyboardOpensItAtTheTopOfThePageBookmarkRunsItsCommand)
{
    const ArticleView* view = appState.view;
    // Taking a bookmark away asks first, unless told not to ask again: say yes.
    MessageBoxRecorder boxes(IDOK);
    // Kept so the toggle is checked in both directions, whatever state the bookmark started in.
    const int bookmarked = IsCurrentBookmarked();
    record.answer = CMD_BOOKMARK;
    // At the caret the menu opens at the page's top, centred across it: pageLeft 20 and pageWidth
    // 600 give x 320.
    SendMessage(window, MSG_CONTEXT_MENU, 0, CONTEXT_MENU_AT_CARET);
    EXPECT_EQ(record.x, view->pageLeft + view->pageWidth / 2);
    EXPECT_EQ(record.y, view->pageTop);
    EXPECT_FALSE(record.enabled[3]) << "no word under a pointer, none selected";
    EXPECT_NE(IsCurrentBookmarked(), bookmarked);

    // record.answer is still CMD_BOOKMARK, so this second menu toggles the bookmark back to the
    // state the test began with.
    SendMessage(window, MSG_CONTEXT_MENU, 0, CONTEXT_MENU_AT_CARET);
    EXPECT_EQ(record.checked[5], IsCurrentBookmarked() == 0) << "shown as it was before this choice";
    EXPECT_EQ(IsCurrentBookmarked(), bookmarked);
}

} // namespace
