/*
 * Runs the index dialog from the book's resources with Proverbs 3 as the current article, then
 * checks the tree a screen reader gets for the list. The tree is the accessible interface Qt
 * returns for the dialog's client area, cast to QtAccessibleOutline. Collect walks it depth first
 * into Heard records, so a whole tree compares as one vector. The key test sends key messages to
 * the dialog and calls Refresh on the tree before it reads the focus and the item count.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/qt_accessible_outline.h"
#include "platform/qt/qt_client_area.h"
#include "platform/qt/qt_dialog.h"
#include "platform/window_messages.h"
#include "resources/book_module.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "shell/index_dialog.h"
#include "state/app_state.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/app_state_guard.h"

namespace {

// The dialog opens along the path to this chapter, so its book and its group appear open in the
// expected tree.
constexpr uint16_t PROVERBS_3 = 153;

// One item as a screen reader finds it: how deep it stands, its name and its state.
struct Heard {
    // Top-level items have depth 1, because Items starts the walk there.
    int depth;
    std::u16string name;
    char state; // '+' open group, '-' closed group, ' ' chapter
    bool focused;

    // The defaulted equality lets EXPECT_EQ compare whole vectors of items, and PrintTo, found
    // beside Heard, makes a failure print each item readably.
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* os)
{
    *os << heard.depth << " " << QString::fromStdU16String(heard.name).toStdString() << " '" << heard.state << "'"
        << (heard.focused ? " focused" : "");
}

// The walk is pre-order, so items come in the order the list shows them: a group, then its
// children, then its next sibling.
void Collect(QAccessibleInterface* element, int depth, std::vector<Heard>& items)
{
    for (int i = 0; i < element->childCount(); ++i) {
        QAccessibleInterface* item = element->child(i);
        // An ASSERT here returns only from this call of Collect, so a null child cuts the walk
        // short and the comparison that follows fails.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::TreeItem);
        EXPECT_EQ(item->parent(), element);
        EXPECT_EQ(element->indexOfChild(item), i);
        QAccessible::State state = item->state();
        char open = state.expandable ? (state.expanded ? '+' : '-') : ' ';
        // A chapter is neither expanded nor collapsed, and a group is exactly one of the two.
        EXPECT_EQ(state.expanded || state.collapsed, bool(state.expandable)) << "a group is open or closed";
        EXPECT_FALSE(state.expanded && state.collapsed);
        items.push_back({depth, item->text(QAccessible::Name).toStdU16String(), open, bool(state.focused)});
        // A closed group must report no children: in the key test the count falls from 7 to 5 when
        // a group closes.
        Collect(item, depth + 1, items);
    }
}

class IndexAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from a fresh AppState with the current article set.
        appState = AppState{};
        appState.instance = &module;
        appState.flags = DEFAULT_FLAGS;
        appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
        appState.font.fontSize = 16;
        appState.currentArticle = PROVERBS_3;
    }

    // Runs the index dialog; `script` gets the dialog and its tree as a screen reader finds it.
    void Run(const std::function<void(WindowHandle, QtAccessibleOutline*)>& script)
    {
        // The record lives on this frame for the whole run, and the dialog gets its address as the
        // init parameter.
        IndexDialogState state{};
        state.dialogFont = &appState.font;
        state.chosenArticle = appState.currentArticle;
        RunScriptedDialogOf(&module, INDEX_DIALOG_ID, nullptr, IndexDialogProc, reinterpret_cast<intptr_t>(&state),
                            [&](WindowHandle dialog) {
                                QtDialog* qtDialog = AsQtDialog(dialog);
                                ASSERT_NE(qtDialog, nullptr);
                                // The list is drawn in the client area, so that widget's interface
                                // is the tree.
                                auto* area = qtDialog->widget()->findChild<QtClientArea*>();
                                ASSERT_NE(area, nullptr);
                                // The dynamic_cast gives null if Qt returns some other interface
                                // for the area.
                                auto* tree = dynamic_cast<QtAccessibleOutline*>(
                                    QAccessible::queryAccessibleInterface(area));
                                ASSERT_NE(tree, nullptr) << "the index is a tree";
                                script(dialog, tree);
                            });
    }

    static std::vector<Heard> Items(QtAccessibleOutline* tree)
    {
        std::vector<Heard> items;
        // The tree itself is depth 0 and is not part of the result.
        Collect(tree, 1, items);
        return items;
    }

    AppStateGuard appStateGuard;
    const ResourceModule module = ProgramResources(BOOK_MODULE.entries);
};

TEST_F(IndexAccessibilityTest, TheTreeHoldsTheLinesTheListShowsWithTheirStates)
{
    Run([](WindowHandle, QtAccessibleOutline* tree) {
        EXPECT_EQ(tree->role(), QAccessible::Tree);
        // Only the book holding Proverbs 3 is open. Its open group shows just the current chapter
        // and the one after it, and the focus is on the current chapter.
        const std::vector<Heard> expected = {
            {1, u"תהלים", '-', false},       {1, u"משלי", '+', false},  {2, u"פרקים א-ט", '+', false},
            {3, u"משלי ג", ' ', true},       {3, u"משלי ד", ' ', false}, {1, u"קהלת", '-', false},
            {1, u"שיר השירים", '-', false},
        };
        EXPECT_EQ(Items(tree), expected);
        ASSERT_NE(tree->focusChild(), nullptr);
        EXPECT_EQ(tree->focusChild()->text(QAccessible::Name), QStringLiteral("משלי ג"));
    });
}

TEST_F(IndexAccessibilityTest, KeysMoveTheFocusAndChangeTheStatesAScreenReaderHears)
{
    Run([](WindowHandle dialog, QtAccessibleOutline* tree) {
        struct Step {
            unsigned key;
            const char16_t* focused;
            size_t items;
        };
        // Traced: Down moves to the next chapter. Left from a chapter moves to its group. A second
        // Left closes that group, which takes 7 items to 5. Right opens it whole, 5 + 9 = 14. Home
        // goes to the first top-level item.
        const Step steps[] = {
            {VK_DOWN, u"משלי ד", 7},
            {VK_LEFT, u"פרקים א-ט", 7},
            {VK_LEFT, u"פרקים א-ט", 5}, // closed: its two chapters are gone
            {VK_RIGHT, u"פרקים א-ט", 14}, // opened whole: nine chapters
            {VK_HOME, u"תהלים", 14},
        };
        for (const Step& step : steps) {
            SendMessage(dialog, MSG_KEY_DOWN, step.key, 0);
            // The tree is read again after each message, so the focus and the count reflect that
            // key.
            tree->Refresh();
            ASSERT_NE(tree->focusChild(), nullptr);
            EXPECT_EQ(tree->focusChild()->text(QAccessible::Name).toStdU16String(), step.focused) << step.key;
            EXPECT_TRUE(tree->focusChild()->state().focused);
            EXPECT_EQ(Items(tree).size(), step.items) << step.key;
        }
    });
}

} // namespace
