#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/qt_dialog.h"
#include "resources/resource_ids.h"
#include "shell/about_dialog.h"
#include "shell/font_dialog.h"
#include "shell/web_links.h"
#include "state/app_state.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/test_window.h"

namespace {

struct Named {
    QAccessible::Role role;
    QString name;

    bool operator==(const Named&) const = default;
};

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
        ADD_FAILURE() << "no item " << anyItem;
        return controls;
    }
    CollectControls(QAccessible::queryAccessibleInterface(item->widget()->window()), controls);
    return controls;
}

::testing::AssertionResult EveryControlIsNamed(const std::vector<Named>& controls)
{
    for (const Named& control : controls) {
        if (control.name.isEmpty()) {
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
    RunScriptedDialog(FONT_DIALOG_ID, &owner, FontDialogProc, reinterpret_cast<intptr_t>(&state),
                      [&](WindowHandle dialog) { controls = ControlsOf(dialog, FACE_LIST_ID); });
    EXPECT_TRUE(EveryControlIsNamed(controls));
    const std::vector<Named> expected{
        {QAccessible::Dialog, QStringLiteral("Choose Font")},
        {QAccessible::List, QStringLiteral("Font")},
        {QAccessible::List, QStringLiteral("Size")},
        {QAccessible::EditableText, QStringLiteral("Preview")},
        {QAccessible::RadioButton, QStringLiteral("61")},
        {QAccessible::RadioButton, QStringLiteral("224")},
        {QAccessible::RadioButton, QStringLiteral("5D0")},
        {QAccessible::Button, QStringLiteral("OK")},
    };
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
        link = ItemText(dialog, HOME_LINK_ID);
    });
    EXPECT_TRUE(EveryControlIsNamed(controls));
    ASSERT_FALSE(link.empty());
    const std::vector<Named> expected{
        {QAccessible::Dialog, QStringLiteral("Orvanel")},
        {QAccessible::Graphic, QStringLiteral("Orvanel")},
        {QAccessible::StaticText, QStringLiteral("Version " ORVANEL_VERSION)},
        {QAccessible::Button, QString::fromStdU16String(link)},
    };
    for (const Named& control : expected) {
        EXPECT_NE(std::find(controls.begin(), controls.end(), control), controls.end())
            << ::testing::PrintToString(control);
    }
}

} // namespace
