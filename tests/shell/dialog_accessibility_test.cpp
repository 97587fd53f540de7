/*
 * Checks what a screen reader finds in the Qt dialogs. Each dialog's accessible tree is walked
 * from one of its items and the controls a user reads or acts on are gathered as role and name
 * pairs. Every gathered control must be named and the expected ones must be present. Other tests
 * cover the mapping buttons' tool tips, Tab order through the font dialog, each dialog's
 * accessible name against its title, and a search pattern that is stored in display order but read
 * in typed order.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_arguments.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_display_order_edit.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/about_dialog.h"
#include "shell/font_dialog.h"
#include "shell/web_links.h"
#include "state/app_state.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/test_window.h"

namespace {

// A control as a screen reader reports it: its accessible role and the name it reads out.
struct Named {
    QAccessible::Role role;
    QString name;

    // The defaulted comparison lets std::find match a control on role and name together.
    bool operator==(const Named&) const = default;
};

// Lets gtest print a Named in failure messages instead of dumping its bytes.
void PrintTo(const Named& named, std::ostream* os)
{
    *os << "role " << named.role << " \"" << named.name.toStdString() << "\"";
}

// Roles of what a user reads or acts on; frames, scroll bars and list entries are left out.
bool IsControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Dialog:
    case QAccessible::List:
    case QAccessible::EditableText:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::Button: return true;
    default: return false;
    }
}

// Walks depth first, parent before children, so controls come out in tree order; null children are
// skipped.
void CollectControls(QAccessibleInterface* element, std::vector<Named>& controls)
{
    if (element == nullptr) {
        return;
    }
    if (IsControl(element->role())) {
        controls.push_back({element->role(), element->text(QAccessible::Name)});
    }
    for (int i = 0; i < element->childCount(); ++i) {
        CollectControls(element->child(i), controls);
    }
}

// What a screen reader finds in the open dialog, through the item `anyItem` of it.
std::vector<Named> ControlsOf(WindowHandle dialog, int anyItem)
{
    QtDialogItem* item = AsQtDialogItem(GetDlgItem(dialog, anyItem));
    std::vector<Named> controls;
    if (item == nullptr) {
        // An empty list is returned after the failure, so the presence checks that follow fail as
        // well.
        ADD_FAILURE() << "no item " << anyItem;
        return controls;
    }
    // Starting from the item's top-level window takes in the whole dialog, not just the item's own
    // subtree.
    CollectControls(QAccessible::queryAccessibleInterface(item->widget()->window()), controls);
    return controls;
}

::testing::AssertionResult EveryControlIsNamed(const std::vector<Named>& controls)
{
    for (const Named& control : controls) {
        if (control.name.isEmpty()) {
            // Stops at the first unnamed control and reports its role.
            return ::testing::AssertionFailure() << "a control of role " << control.role << " has no name";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(DialogAccessibilityTest, TheFontDialogNamesEveryControl)
{
    TestWindow owner;
    FontSettings settings{};
    FontDialogState state{};
    state.settings = &settings;
    std::vector<Named> controls;
    // The dialog is walked from its face list while the script runs, before the dialog ends.
    RunScriptedDialog(FONT_DIALOG_ID, &owner, FontDialogProc, reinterpret_cast<intptr_t>(&state),
                      [&](WindowHandle dialog) { controls = ControlsOf(dialog, FACE_LIST_ID); });
    EXPECT_TRUE(EveryControlIsNamed(controls));
    const std::vector<Named> expected{
        {QAccessible::Dialog, QStringLiteral("Font")},
        {QAccessible::List, QStringLiteral("Font")},
        {QAccessible::List, QStringLiteral("Size")},
        {QAccessible::EditableText, QStringLiteral("Preview")},
        {QAccessible::RadioButton, QStringLiteral("Latin letters")},
        {QAccessible::RadioButton, QStringLiteral("8-bit Hebrew")},
        {QAccessible::RadioButton, QStringLiteral("Unicode Hebrew")},
        {QAccessible::Button, QStringLiteral("OK")},
    };
    // Only presence is checked; extra controls or another order do not fail it.
    for (const Named& control : expected) {
        EXPECT_NE(std::find(controls.begin(), controls.end(), control), controls.end())
            << ::testing::PrintToString(control);
    }
}

TEST(DialogAccessibilityTest, TheAboutBoxNamesItsPictureVersionAndLink)
{
    std::vector<Named> controls;
    std::u16string link;
    AboutDialogState state{};
    RunScriptedDialog(ABOUT_DIALOG_ID, nullptr, AboutDialogProc, reinterpret_cast<intptr_t>(&state),
                      [&](WindowHandle dialog) {
        controls = ControlsOf(dialog, HOME_LINK_ID);
        // The link's own caption is what its accessible name must match.
        link = ItemText(dialog, HOME_LINK_ID);
    });
    EXPECT_TRUE(EveryControlIsNamed(controls));
    ASSERT_FALSE(link.empty());
    const std::vector<Named> expected{
        {QAccessible::Dialog, QStringLiteral("About")},
        {QAccessible::Graphic, QStringLiteral("Orvanel")},
        {QAccessible::StaticText, QStringLiteral("Version " ORVANEL_VERSION)},
        {QAccessible::Button, QString::fromStdU16String(link)},
    };
    for (const Named& control : expected) {
        EXPECT_NE(std::find(controls.begin(), controls.end(), control), controls.end())
            << ::testing::PrintToString(control);
    }
}

// The mapping buttons keep their codes as captions and say what they are in their tool tips.
TEST(DialogAccessibilityTest, TheMappingButtonsKeepTheirCaptionsAndExplainThem)
{
    TestWindow owner;
    FontSettings settings{};
    FontDialogState state{};
    state.settings = &settings;
    struct Case {
        int id;
        const char16_t* caption;
        QString tip;
    };
    const Case cases[] = {
        {MAPPING_61_ID, u"61", QStringLiteral("Latin letters")},
        {MAPPING_224_ID, u"224", QStringLiteral("8-bit Hebrew")},
        {MAPPING_5D0_ID, u"5D0", QStringLiteral("Unicode Hebrew")},
    };
    RunScriptedDialog(FONT_DIALOG_ID, &owner, FontDialogProc, reinterpret_cast<intptr_t>(&state),
                      [&](WindowHandle dialog) {
        for (const Case& c : cases) {
            // The caption stays the code itself, and its meaning is carried only by the tool tip.
            EXPECT_EQ(ItemText(dialog, c.id), c.caption);
            QtDialogItem* item = AsQtDialogItem(GetDlgItem(dialog, c.id));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->widget()->toolTip(), c.tip);
        }
    });
}

// The name a screen reader gives the widget with the dialog's focus.
QString FocusedName(QWidget* dialog)
{
    QWidget* focus = dialog->focusWidget();
    if (focus == nullptr) {
        return {};
    }
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(focus);
    // Returns an empty QString when nothing has focus or the focused widget has no accessible
    // interface.
    return element != nullptr ? element->text(QAccessible::Name) : QString();
}

void PressTab(QWidget* dialog, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, modifiers);
    // The key goes to the focused widget, so that widget decides whether Tab moves focus or is
    // taken as input.
    QApplication::sendEvent(dialog->focusWidget(), &press);
}

// Tab visits every control of the font dialog once and comes round (the mapping buttons one
// stop or three, as the platform's focus chain groups radio buttons); the preview lets Tab and
// Ctrl+Tab through and never takes a tab character; Shift+Tab goes the other way.
TEST(DialogAccessibilityTest, TabVisitsTheFontDialogsControlsOnce)
{
    TestWindow owner;
    FontSettings settings{};
    FontDialogState state{};
    state.settings = &settings;
    RunScriptedDialog(FONT_DIALOG_ID, &owner, FontDialogProc, reinterpret_cast<intptr_t>(&state),
                      [&](WindowHandle dialog) {
        QWidget* widget = AsQtDialog(dialog)->widget();
        // Focus starts on the face list, so the first name visited is Font.
        AsQtDialogItem(GetDlgItem(dialog, FACE_LIST_ID))->widget()->setFocus();
        // Bounds the presses, so a focus chain that never comes round ends the loop instead of
        // running forever.
        constexpr int MOST_PRESSES = 12;
        std::vector<QString> visited = {FocusedName(widget)};
        for (int i = 0; i < MOST_PRESSES; ++i) {
            // Leaving the preview uses Ctrl+Tab, which must move focus on rather than stay in the
            // text.
            PressTab(widget, visited.back() == QStringLiteral("Preview") ? Qt::ControlModifier : Qt::NoModifier);
            // The loop ends when focus is back where it started, and that first name is not added
            // a second time.
            if (FocusedName(widget) == visited.front()) {
                break;
            }
            visited.push_back(FocusedName(widget));
        }
        ASSERT_EQ(FocusedName(widget), visited.front()) << "Tab comes round";
        std::vector<QString> once = visited;
        std::sort(once.begin(), once.end());
        // Once sorted, any repeated name would sit next to its twin, where adjacent_find would
        // find it.
        EXPECT_EQ(std::adjacent_find(once.begin(), once.end()), once.end()) << "each control once";
        const QString mappings[] = {QStringLiteral("Latin letters"), QStringLiteral("8-bit Hebrew"),
                                    QStringLiteral("Unicode Hebrew")};
        const std::vector<QString> order = {QStringLiteral("Font"), QStringLiteral("Size"), QStringLiteral("Preview")};
        // At least the three fixed stops, one mapping stop and OK.
        ASSERT_GE(visited.size(), order.size() + 2);
        EXPECT_EQ(std::vector<QString>(visited.begin(), visited.begin() + 3), order);
        // The mapping buttons may take one stop or three, so only the fourth stop is checked to be
        // one of them.
        EXPECT_NE(std::find(std::begin(mappings), std::end(mappings), visited[3]), std::end(mappings)) << "after the preview";
        EXPECT_EQ(visited.back(), QStringLiteral("OK"));
        // Shift+Tab from the first control goes to the last one visited, then back through the
        // list down to the second.
        for (size_t i = visited.size() - 1; i > 0; --i) {
            PressTab(widget, Qt::ShiftModifier);
            EXPECT_EQ(FocusedName(widget), visited[i]);
        }
        // No tab character reached the preview's text through the Ctrl+Tab press.
        EXPECT_EQ(ItemText(dialog, PREVIEW_ID).find(u'\t'), std::u16string::npos) << "no tab typed";
    });
}

// A procedure that only ends the dialog: what a template makes, before any procedure's doing.
intptr_t SilentProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t)
{
    // Ends the dialog on OK or Cancel with that command as its result; returning 0 for anything
    // else leaves each message to the default handling.
    if (message == MSG_COMMAND && (CommandId(wParam) == IDOK_COMMAND || CommandId(wParam) == IDCANCEL_COMMAND)) {
        EndDialog(dialog, CommandId(wParam));
        return 1;
    }
    return 0;
}

// Every dialog is named by what it does, whatever its caption; the title stays the caption.
TEST(DialogAccessibilityTest, EveryDialogIsNamedByWhatItDoes)
{
    struct Case {
        int templateId;
        QString name;
        QString title;
    };
    // Search and About take the program's name as their title yet are named by what they do.
    const Case cases[] = {
        {SEARCH_DIALOG_ID, QStringLiteral("Search"), QStringLiteral("Orvanel")},
        {INDEX_DIALOG_ID, QStringLiteral("Choose Section"), QStringLiteral("Choose Section")},
        {FONT_DIALOG_ID, QStringLiteral("Font"), QStringLiteral("Choose Font")},
        {ABOUT_DIALOG_ID, QStringLiteral("About"), QStringLiteral("Orvanel")},
        {FIND_ALL_DIALOG_ID, QStringLiteral("Find All"), QStringLiteral("Find All")},
        {GO_TO_DIALOG_ID, QStringLiteral("Go To"), QStringLiteral("Go To")},
    };
    for (const Case& c : cases) {
        // SilentProc is used so each template shows what it gives without a dialog procedure
        // changing its caption.
        RunScriptedDialog(c.templateId, nullptr, SilentProc, 0, [&](WindowHandle dialog) {
            QtDialog* qtDialog = AsQtDialog(dialog);
            ASSERT_NE(qtDialog, nullptr);
            QAccessibleInterface* element = QAccessible::queryAccessibleInterface(qtDialog->widget());
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->role(), QAccessible::Dialog) << c.templateId;
            EXPECT_EQ(element->text(QAccessible::Name), c.name) << c.templateId;
            EXPECT_EQ(qtDialog->widget()->windowTitle(), c.title) << c.templateId;
        });
    }
}

// The search pattern is text a screen reader reads as the user reads it, named, beside the
// keyboard picture, which is one named element.
TEST(DialogAccessibilityTest, TheSearchPatternIsReadableText)
{
    RunScriptedDialog(SEARCH_DIALOG_ID, nullptr, SilentProc, 0, [&](WindowHandle dialog) {
        std::vector<Named> controls = ControlsOf(dialog, PATTERN_EDIT_ID);
        EXPECT_TRUE(EveryControlIsNamed(controls));
        const std::vector<Named> expected{
            {QAccessible::Dialog, QStringLiteral("Search")},
            {QAccessible::EditableText, QStringLiteral("Pattern")},
            {QAccessible::Graphic, QStringLiteral("Hebrew keyboard")},
        };
        for (const Named& control : expected) {
            EXPECT_NE(std::find(controls.begin(), controls.end(), control), controls.end())
                << ::testing::PrintToString(control);
        }
        // The pattern edit must be a QtDisplayOrderEdit; for any other widget the cast gives null
        // and the test stops.
        auto* edit = dynamic_cast<QtDisplayOrderEdit*>(AsQtDialogItem(GetDlgItem(dialog, PATTERN_EDIT_ID))->widget());
        ASSERT_NE(edit, nullptr);
        // The word is entered before the caret as if typed: the widget's own text holds the
        // letters reversed, while the accessible text keeps typed order.
        edit->enterBeforeCaret(QStringLiteral("שלום"));
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(element, nullptr);
        QAccessibleTextInterface* text = element->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(edit->text(), QStringLiteral("םולש")) << "stored in display order";
        EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("שלום"));
        EXPECT_EQ(text->characterCount(), 4);
        // The accessible cursor stands after the last letter, where typing left it, not at the
        // start of the display-order text.
        EXPECT_EQ(text->cursorPosition(), 4) << "after the word, as typed";
        EXPECT_TRUE(element->state().editable);
    });
}

} // namespace
