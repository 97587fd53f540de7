// A list box that holds no texts (LBS_NODATA), on Qt's offscreen platform: it asks its dialog
// for the rows it shows, and only those, while counting, selecting and moving as any list box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_arguments.h"
#include "platform/message_loop.h"
#include "platform/qt/qt_dialog.h"
#include "platform/resources.h"
#include "platform/window_messages.h"

namespace {

enum TestItem : int {
    ROWS_LIST = 10,
    TEXTS_LIST = 11,
};
constexpr int TEST_DIALOG_ID = 901;
constexpr unsigned LIST = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;

constexpr DialogItemTemplate TEST_ITEMS[] = {
    {DialogItemKind::LIST_BOX, ROWS_LIST, u"", 4, 4, 100, 60, LIST | LBS_NODATA, 0},
    {DialogItemKind::LIST_BOX, TEXTS_LIST, u"", 110, 4, 40, 60, LIST, 0},
};
constexpr DialogTemplate TEST_DIALOGS[] = {
    {TEST_DIALOG_ID, u"Rows", 0, 0, 160, 70, WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, u"System", 8, TEST_ITEMS},
};

// More rows than any screen shows: a list that made them all would be plain to see.
constexpr int MANY_ROWS = 100000;
// Well above what the test's list shows at a time.
constexpr int SHOWN_AT_MOST = 40;

std::u16string RowText(int index)
{
    std::u16string text = u"row ";
    for (char digit : std::to_string(index)) {
        text += static_cast<char16_t>(digit);
    }
    return text;
}

std::vector<int> asked;
std::vector<uint16_t> notified;

intptr_t RowsProc(WindowHandle, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message == MSG_GET_ITEM_TEXT && static_cast<int>(wParam) == ROWS_LIST) {
        auto* request = reinterpret_cast<ItemText*>(lParam);
        asked.push_back(request->index);
        request->text = RowText(request->index);
        return 1;
    }
    if (message == MSG_COMMAND && CommandId(wParam) == ROWS_LIST) {
        notified.push_back(CommandCode(wParam));
    }
    return 0;
}

class DataListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static ResourceModule module{};
        module.dialogs = TEST_DIALOGS;
        asked.clear();
        notified.clear();
        dialog = CreateDialogParam(&module, TEST_DIALOG_ID, nullptr, RowsProc, 0);
        ASSERT_NE(dialog, nullptr);
        // Shown and exposed, so that UpdateWindow draws it; what the list heard meanwhile is not
        // the test's.
        DeliverWaitingMessages();
        notified.clear();
    }
    void TearDown() override
    {
        if (dialog != nullptr) {
            DestroyWindow(dialog);
        }
    }

    QListView* View() const
    {
        return static_cast<QListView*>(AsQtDialogItem(GetDlgItem(dialog, ROWS_LIST))->widget());
    }

    // The rows asked for since the last call, each once.
    std::set<int> TakeAsked()
    {
        std::set<int> rows(asked.begin(), asked.end());
        asked.clear();
        return rows;
    }

    WindowHandle dialog = nullptr;
};

TEST_F(DataListTest, OnlyTheRowsShownAreAskedFor)
{
    ASSERT_EQ(ListBoxSetCount(dialog, ROWS_LIST, MANY_ROWS), 0);
    UpdateWindow(dialog);
    std::set<int> rows = TakeAsked();
    EXPECT_TRUE(rows.count(0) == 1) << "the first row is drawn";
    EXPECT_LE(rows.size(), static_cast<size_t>(SHOWN_AT_MOST));

    // Scrolled to the middle, the rows around it are drawn, none of those between.
    constexpr int MIDDLE = MANY_ROWS / 2;
    ListBoxSetCurSel(dialog, ROWS_LIST, MIDDLE);
    UpdateWindow(dialog);
    rows = TakeAsked();
    EXPECT_TRUE(rows.count(MIDDLE) == 1) << "the selected row is drawn";
    EXPECT_LE(rows.size(), static_cast<size_t>(SHOWN_AT_MOST));
    // Qt measures one row for all of them, whichever it likes; the others are around the middle.
    const auto far =
        std::count_if(rows.begin(), rows.end(), [](int row) { return std::abs(row - MIDDLE) > SHOWN_AT_MOST; });
    EXPECT_LE(far, 1);
}

TEST_F(DataListTest, CountsSelectsAndHandsOutRowsAsAListOfTexts)
{
    char16_t text[16] = {};
    ASSERT_EQ(ListBoxSetCount(dialog, ROWS_LIST, 3), 0);
    EXPECT_EQ(ListBoxGetCount(dialog, ROWS_LIST), 3);
    EXPECT_EQ(ListBoxGetCurSel(dialog, ROWS_LIST), LB_ERR) << "nothing selected";
    ASSERT_EQ(ListBoxGetText(dialog, ROWS_LIST, 2, text, 16), 5);
    EXPECT_EQ(std::u16string(text), u"row 2") << "asked of the procedure";
    EXPECT_EQ(ListBoxGetText(dialog, ROWS_LIST, 3, text, 16), LB_ERR);
    EXPECT_EQ(ListBoxSelectString(dialog, ROWS_LIST, u"ROW 1"), 1);
    ListBoxSetCurSel(dialog, ROWS_LIST, 2);
    EXPECT_EQ(ListBoxGetCurSel(dialog, ROWS_LIST), 2);
    EXPECT_TRUE(notified.empty()) << "typed calls notify nothing";

    EXPECT_EQ(ListBoxAddString(dialog, ROWS_LIST, u"text"), LB_ERR) << "it holds no texts";
    EXPECT_EQ(ListBoxSetCount(dialog, ROWS_LIST, -1), LB_ERR);
    EXPECT_EQ(ListBoxSetCount(dialog, TEXTS_LIST, 3), LB_ERR) << "a list of texts has no count to set";
    ListBoxResetContent(dialog, ROWS_LIST);
    EXPECT_EQ(ListBoxGetCount(dialog, ROWS_LIST), 0);
    EXPECT_EQ(ListBoxGetCurSel(dialog, ROWS_LIST), LB_ERR);
}

TEST_F(DataListTest, KeysMoveTheSelectionAndADoubleClickIsReported)
{
    constexpr int ROWS = 200;
    ASSERT_EQ(ListBoxSetCount(dialog, ROWS_LIST, ROWS), 0);
    ListBoxSetCurSel(dialog, ROWS_LIST, 0);
    SetFocus(GetDlgItem(dialog, ROWS_LIST));
    UpdateWindow(dialog);
    struct Step {
        Qt::Key key;
        int from; // the selected row before the key
        int lowest, highest; // where it may be after
    };
    const Step steps[] = {
        {Qt::Key_Down, 0, 1, 1},        {Qt::Key_End, 1, ROWS - 1, ROWS - 1},
        {Qt::Key_Up, ROWS - 1, ROWS - 2, ROWS - 2}, {Qt::Key_Home, ROWS - 2, 0, 0},
        {Qt::Key_PageDown, 0, 2, ROWS - 1}, {Qt::Key_PageUp, 50, 0, 48},
    };
    for (const Step& step : steps) {
        ListBoxSetCurSel(dialog, ROWS_LIST, step.from);
        notified.clear();
        QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
        QApplication::sendEvent(View(), &press);
        const int selected = ListBoxGetCurSel(dialog, ROWS_LIST);
        EXPECT_GE(selected, step.lowest) << step.key;
        EXPECT_LE(selected, step.highest) << step.key;
        EXPECT_EQ(std::count(notified.begin(), notified.end(), LBN_SELCHANGE), 1) << step.key;
    }

    ListBoxSetCurSel(dialog, ROWS_LIST, 0);
    notified.clear();
    QListView* view = View();
    const QPointF inFirstRow = view->visualRect(view->model()->index(0, 0)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        QMouseEvent event(type, inFirstRow, view->viewport()->mapToGlobal(inFirstRow), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    EXPECT_EQ(std::count(notified.begin(), notified.end(), LBN_DBLCLK), 1);
    EXPECT_EQ(ListBoxGetCurSel(dialog, ROWS_LIST), 0);
}

} // namespace
