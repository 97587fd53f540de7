/*
 * Tests the dialog layer's item calls for list boxes, an edit line, radio buttons, focus
 * notifications and an owner-drawn button. Each test runs a dialog built from the template defined
 * here, through the scripted runner. ListeningProc records every message that reaches the dialog
 * procedure in the shared `heard` vector. The scripts then check both the items' state and which
 * messages were, or were not, reported. RunTestDialog clears `heard` before each run, so a test
 * only sees messages from its own dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/window_messages.h"
#include "tests/shell/dialog_script.h"

// The dialog layer's item calls, on a template of the test's own.

namespace {

// Item ids shared by the template and by the scripts that look the items up.
enum TestItem : int {
    SORTED_LIST = 10,
    PLAIN_LIST = 11,
    LINE_EDIT = 12,
    FIRST_RADIO = 13,
    SECOND_RADIO = 14,
    DRAWN_BUTTON = 15,
};
constexpr int TEST_DIALOG_ID = 900;
// Style shared by both list boxes; they differ only in that SORTED_LIST adds LBS_SORT.
constexpr unsigned LIST = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LBS_NOTIFY;

// One template entry per item, giving its kind, id, text, four placement numbers, style and a
// trailing zero; the ids must match TestItem for GetDlgItem to find the items.
constexpr DialogItemTemplate TEST_ITEMS[] = {
    {DialogItemKind::LIST_BOX, SORTED_LIST, u"", 4, 4, 50, 40, LIST | LBS_SORT, 0},
    {DialogItemKind::LIST_BOX, PLAIN_LIST, u"", 60, 4, 50, 40, LIST, 0},
    {DialogItemKind::EDIT, LINE_EDIT, u"", 4, 50, 100, 12, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0},
    {DialogItemKind::RADIO_BUTTON, FIRST_RADIO, u"one", 4, 66, 40, 10, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {DialogItemKind::RADIO_BUTTON, SECOND_RADIO, u"two", 50, 66, 40, 10, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {DialogItemKind::OWNER_DRAWN_BUTTON, DRAWN_BUTTON, u"drawn", 4, 80, 60, 12, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0},
};
// The only template in the test module, found by TEST_DIALOG_ID and listing TEST_ITEMS as its
// items.
constexpr DialogTemplate TEST_DIALOGS[] = {
    {TEST_DIALOG_ID, u"Layer", 0, 0, 120, 100, WS_POPUP | WS_CAPTION | DS_CENTER, 0, u"System", 8, TEST_ITEMS},
};

// A module whose only filled field is `dialogs`; everything else stays value-initialised.
ResourceModule TestModule()
{
    ResourceModule module{};
    module.dialogs = TEST_DIALOGS;
    return module;
}

// One message as the procedure saw it; `drawn` is filled only for MSG_DRAW_ITEM and stays zeroed
// otherwise.
struct Heard {
    unsigned message;
    uintptr_t wParam;
    DrawItem drawn;
};
// Log shared by every test and by ListeningProc; it is cleared at each run and by tests that want
// only later messages.
std::vector<Heard> heard;

// Remembers what reaches it; the items' owner draws a frame.
intptr_t ListeningProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    Heard entry{message, wParam, {}};
    // The DrawItem is copied out of lParam so the test can read its fields after the procedure has
    // returned, and the frame spans the whole item rectangle.
    if (message == MSG_DRAW_ITEM) {
        entry.drawn = *reinterpret_cast<const DrawItem*>(lParam);
        Rectangle(entry.drawn.dc, 0, 0, entry.drawn.itemRect.right, entry.drawn.itemRect.bottom);
    }
    heard.push_back(entry);
    // OK and Cancel end the dialog with the command id as its result and report the message
    // handled; every other message returns 0.
    if (message == MSG_COMMAND && (LowWord(wParam) == IDOK_COMMAND || LowWord(wParam) == IDCANCEL_COMMAND)) {
        EndDialog(dialog, LowWord(wParam));
        return 1;
    }
    return 0;
}

intptr_t RunTestDialog(const DialogScript& script)
{
    // Built once and kept for every test, since the runner takes the module by address.
    static const ResourceModule module = TestModule();
    heard.clear();
    // No owner and a zero parameter; the result is whatever EndDialog got, which is
    // IDCANCEL_COMMAND when the script leaves the dialog open.
    return RunScriptedDialogOf(&module, TEST_DIALOG_ID, nullptr, ListeningProc, 0, script);
}

std::vector<std::u16string> Entries(WindowHandle dialog, int id)
{
    std::vector<std::u16string> entries;
    // The count is read again on each pass, and entries come back in list order.
    for (int i = 0; i < ListBoxGetCount(dialog, id); ++i) {
        entries.push_back(ListEntry(dialog, id, i));
    }
    return entries;
}

TEST(DialogLayerTest, MissingTemplateFails)
{
    ResourceModule empty{};
    // A module with no dialog templates cannot supply TEST_DIALOG_ID, so the call fails instead of
    // opening a dialog.
    EXPECT_EQ(DialogBoxParam(&empty, TEST_DIALOG_ID, nullptr, ListeningProc, 0), DIALOG_FAILED);
}

TEST(DialogLayerTest, SortedListsSortIgnoringCaseAndPlainListsKeepTheOrder)
{
    RunTestDialog([](WindowHandle dialog) {
        const std::u16string_view added[] = {u"beta", u"Alpha", u"gamma", u"alpha two"};
        std::vector<int> sortedAt;
        for (std::u16string_view text : added) {
            sortedAt.push_back(ListBoxAddString(dialog, SORTED_LIST, text));
            ListBoxAddString(dialog, PLAIN_LIST, text);
        }
        // Trace of the sorted insert positions: "beta" goes into the empty list at 0. "Alpha"
        // sorts before "beta" when case is ignored, so it also goes at 0. "gamma" lands after
        // both, at 2. "alpha two" follows its prefix "Alpha" but comes before "beta", at 1.
        EXPECT_EQ(sortedAt, (std::vector<int>{0, 0, 2, 1}));
        EXPECT_EQ(Entries(dialog, SORTED_LIST), (std::vector<std::u16string>{u"Alpha", u"alpha two", u"beta", u"gamma"}));
        EXPECT_EQ(Entries(dialog, PLAIN_LIST), (std::vector<std::u16string>{u"beta", u"Alpha", u"gamma", u"alpha two"}));
        // After the reset the plain list is empty; the sorted list is left untouched.
        ListBoxResetContent(dialog, PLAIN_LIST);
        EXPECT_EQ(ListBoxGetCount(dialog, PLAIN_LIST), 0);
    });
}

TEST(DialogLayerTest, EntriesAddedAtOnceGoWhereOneByOneTheyWould)
{
    RunTestDialog([](WindowHandle dialog) {
        const std::vector<std::u16string> added = {u"beta", u"Alpha", u"gamma"};
        ListBoxAddString(dialog, PLAIN_LIST, u"first");
        // Each list starts with one entry, so the batch has to merge with existing content instead
        // of replacing it.
        ListBoxAddString(dialog, SORTED_LIST, u"delta");
        EXPECT_EQ(ListBoxAddStrings(dialog, PLAIN_LIST, added), 3);
        EXPECT_EQ(ListBoxAddStrings(dialog, SORTED_LIST, added), 3);
        EXPECT_EQ(Entries(dialog, PLAIN_LIST), (std::vector<std::u16string>{u"first", u"beta", u"Alpha", u"gamma"}));
        // "delta", added first, ends up between "beta" and "gamma" in the sorted list, as three
        // single adds would have put it.
        EXPECT_EQ(Entries(dialog, SORTED_LIST), (std::vector<std::u16string>{u"Alpha", u"beta", u"delta", u"gamma"}));
        // An empty batch adds nothing and returns 0; a batch aimed at the edit item returns LB_ERR
        // because it is not a list.
        EXPECT_EQ(ListBoxAddStrings(dialog, PLAIN_LIST, {}), 0);
        EXPECT_EQ(ListBoxAddStrings(dialog, LINE_EDIT, added), LB_ERR) << "not a list";
        // None of the adds above may reach the procedure as a command.
        for (const Heard& entry : heard) {
            EXPECT_NE(entry.message, MSG_COMMAND);
        }
    });
}

TEST(DialogLayerTest, SelectStringTakesTheFirstEntryWithThePrefix)
{
    RunTestDialog([](WindowHandle dialog) {
        for (std::u16string_view text : {u"Alpha", u"alpha two", u"beta", u"gamma"}) {
            ListBoxAddString(dialog, PLAIN_LIST, text);
        }
        EXPECT_EQ(ListBoxGetCurSel(dialog, PLAIN_LIST), LB_ERR);
        // Matching is by case-insensitive prefix and takes the first hit: "ALPHA" matches both
        // "Alpha" and "alpha two", and index 0 wins.
        EXPECT_EQ(ListBoxSelectString(dialog, PLAIN_LIST, u"ALPHA"), 0);
        EXPECT_EQ(ListBoxSelectString(dialog, PLAIN_LIST, u"ga"), 3);
        // Neither "delta" nor the empty prefix matches anything; both return LB_ERR.
        EXPECT_EQ(ListBoxSelectString(dialog, PLAIN_LIST, u"delta"), LB_ERR);
        EXPECT_EQ(ListBoxSelectString(dialog, PLAIN_LIST, u""), LB_ERR);
        // The two failed calls left the earlier selection of "gamma" in place.
        EXPECT_EQ(SelectedEntry(dialog, PLAIN_LIST), u"gamma");
        char16_t cut[3];
        // With room for 3 characters, only 2 are copied ("ga") plus the terminator, and the count
        // of copied characters is returned.
        EXPECT_EQ(ListBoxGetSelectedText(dialog, PLAIN_LIST, cut, 3), 2);
        EXPECT_EQ(std::u16string(cut), u"ga");
        // Index 4 is one past the last of the 4 entries.
        EXPECT_EQ(ListBoxGetText(dialog, PLAIN_LIST, 4, cut, 3), LB_ERR);
        // Changes made through the layer tell the procedure nothing.
        for (const Heard& entry : heard) {
            EXPECT_NE(entry.message, MSG_COMMAND);
        }
    });
}

TEST(DialogLayerTest, EditReplacesItsSelectionWithinItsLimit)
{
    RunTestDialog([](WindowHandle dialog) {
        SetDlgItemText(dialog, LINE_EDIT, u"hello");
        // Selecting 1..3 in "hello" covers "el", so the replacement gives "h" + "EY" + "lo".
        EditSetSelection(dialog, LINE_EDIT, 1, 3);
        EditReplaceSelection(dialog, LINE_EDIT, u"EY");
        EXPECT_EQ(ItemText(dialog, LINE_EDIT), u"hEYlo");
        EditSetLimit(dialog, LINE_EDIT, 6);
        // The selection runs from 5 to -1, which is the end of the 5-character text; with the
        // limit at 6, only "!" of "!?" fits.
        EditSetSelection(dialog, LINE_EDIT, 5, -1);
        EditReplaceSelection(dialog, LINE_EDIT, u"!?");
        EXPECT_EQ(ItemText(dialog, LINE_EDIT), u"hEYlo!");
        char16_t cut[4];
        // A 4-character buffer takes 3 characters and the terminator.
        EXPECT_EQ(GetDlgItemText(dialog, LINE_EDIT, cut, 4), 3);
        EXPECT_EQ(std::u16string(cut), u"hEY");
    });
}

TEST(DialogLayerTest, RadioButtonsCanAllBeClear)
{
    RunTestDialog([](WindowHandle dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, FIRST_RADIO), BST_UNCHECKED);
        // Checking SECOND_RADIO through the range clears FIRST_RADIO, and checking FIRST_RADIO
        // afterwards clears SECOND_RADIO.
        CheckRadioButton(dialog, FIRST_RADIO, SECOND_RADIO, SECOND_RADIO);
        EXPECT_EQ(IsDlgButtonChecked(dialog, FIRST_RADIO), BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, SECOND_RADIO), BST_CHECKED);
        CheckRadioButton(dialog, FIRST_RADIO, SECOND_RADIO, FIRST_RADIO);
        EXPECT_EQ(IsDlgButtonChecked(dialog, SECOND_RADIO), BST_UNCHECKED);
        // Unchecking the only checked button directly leaves the group with none set.
        CheckDlgButton(dialog, FIRST_RADIO, BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, FIRST_RADIO), BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, SECOND_RADIO), BST_UNCHECKED);
    });
}

TEST(DialogLayerTest, FocusOnAListIsReportedAsACommand)
{
    RunTestDialog([](WindowHandle dialog) {
        // Cleared after the dialog's start-up messages, so only the focus change's messages
        // remain.
        heard.clear();
        SetFocus(GetDlgItem(dialog, PLAIN_LIST));
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back().message, MSG_COMMAND);
        // The notification arrives as MSG_COMMAND, with the list's id in the low word and
        // LBN_SETFOCUS in the high word.
        EXPECT_EQ(heard.back().wParam, static_cast<uintptr_t>(MakeLong(PLAIN_LIST, LBN_SETFOCUS)));
    });
}

TEST(DialogLayerTest, OwnerDrawnButtonIsDrawnByTheProcedure)
{
    RunTestDialog([](WindowHandle dialog) {
        WindowHandle button = GetDlgItem(dialog, DRAWN_BUTTON);
        // Cleared so that any draw message found below comes from this update.
        heard.clear();
        UpdateWindow(button);
        const Heard* draw = nullptr;
        // If more than one draw message arrives, the last one is the one checked.
        for (const Heard& entry : heard) {
            if (entry.message == MSG_DRAW_ITEM) {
                draw = &entry;
            }
        }
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(draw->wParam, static_cast<uintptr_t>(DRAWN_BUTTON));
        EXPECT_EQ(draw->drawn.controlType, ODT_BUTTON);
        EXPECT_EQ(draw->drawn.controlId, DRAWN_BUTTON);
        EXPECT_EQ(draw->drawn.item, button);
        Rect client = GetClientRect(button);
        EXPECT_EQ(draw->drawn.itemRect.right, client.right);
        EXPECT_EQ(draw->drawn.itemRect.bottom, client.bottom);
        // A positive width keeps the comparisons above from passing on an all-zero rectangle.
        EXPECT_GT(client.right, 0);
    });
}

} // namespace
