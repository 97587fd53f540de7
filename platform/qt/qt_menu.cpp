/*
 * Connects the reader's menu commands to Qt menus. BuildPopup turns a popup resource into a QMenu
 * whose actions each carry their command number in data(); triggering an action sends MSG_COMMAND
 * to the window. QtMenu keeps the popups and finds an action by that stored number to set or
 * report its check mark. MenuText prepares each label: the label part is translated and the
 * shortcut part is kept as written.
 */
#include "platform/qt/qt_menu.h"

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"
#include "platform/window_messages.h"

QtMenu::QtMenu(std::vector<QMenu*> popups) : popups_(std::move(popups)) {}

QAction* QtMenu::FindAction(unsigned command) const
{
    for (QMenu* popup : popups_) {
        for (QAction* action : popup->actions()) {
            // Separators are skipped because their empty data reads as 0, which would otherwise
            // match command 0. The first match in popup order wins.
            if (!action->isSeparator() && action->data().toUInt() == command) {
                return action;
            }
        }
    }
    return nullptr;
}

unsigned QtMenu::CheckItem(unsigned command, unsigned check)
{
    QAction* action = FindAction(command);
    if (action == nullptr) {
        return MENU_ITEM_MISSING;
    }
    // The state is read before it changes, because the return value is the mark the item had
    // before this call.
    unsigned previous = action->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    // The item becomes checkable on first use, which also turns on the flip-undo in BuildPopup's
    // triggered handler.
    action->setCheckable(true);
    // Only the MF_CHECKED bit counts; any other value clears the mark.
    action->setChecked((check & MF_CHECKED) != 0);
    return previous;
}

unsigned QtMenu::ItemState(unsigned command) const
{
    QAction* action = FindAction(command);
    if (action == nullptr) {
        return MENU_ITEM_MISSING;
    }
    return action->isChecked() ? MF_CHECKED : MF_UNCHECKED;
}

QString MenuText(std::u16string_view text)
{
    // The label is translated; the shortcut after the mark stays as the keys are named.
    const size_t mark = text.find(MENU_LABEL_MARK);
    // When there is no mark, substr(0, npos) takes the whole text, so a label with no shortcut is
    // translated whole.
    QString result = Translated(text.substr(0, mark));
    if (mark != std::u16string_view::npos) {
        // QMenu shows the text after a tab as the right-hand shortcut column, e.g. label "Open",
        // mark, "Ctrl+O" becomes translated "Open", a tab, then "Ctrl+O".
        result += QChar('\t') + ToQString(text.substr(mark + 1));
    }
    return result;
}

QMenu* BuildPopup(const PopupResource& popup, QtWindow* window, QWidget* parent)
{
    auto* menu = new QMenu(MenuText(popup.text), parent);
    for (const MenuItemResource& item : popup.items) {
        // An empty item text stands for a separator in the resource.
        if (item.text.empty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(MenuText(item.text));
        action->setData(item.command);
        // The command is copied to a local so the lambda captures it by value.
        unsigned command = item.command;
        // Check marks belong to the reader: undo the flip Qt makes on its own before the command.
        QObject::connect(action, &QAction::triggered, menu, [window, action, command] {
            // Only actions that CheckItem has made checkable get toggled back; the reader then
            // sets the final state through CheckItem.
            if (action->isCheckable()) {
                action->setChecked(!action->isChecked());
            }
            window->Send(MSG_COMMAND, command, 0);
        });
    }
    return menu;
}
