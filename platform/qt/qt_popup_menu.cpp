/*
 * Builds a transient QMenu from the items, with command 0 as a separator, and blocks in exec until
 * the user chooses or dismisses. It returns the chosen command, or 0 on dismissal.
 */
#include "platform/qt/qt_popup_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

unsigned ShowQtPopupMenu(std::span<const PopupMenuItem> items, int x, int y, WindowHandle owner)
{
    QtWindow* window = AsQtWindow(owner);
    QWidget* parent = window != nullptr ? window->widget() : nullptr;
    QMenu menu(parent);
    for (const PopupMenuItem& item : items) {
        if (item.command == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(Translated(item.text));
        action->setData(item.command);
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
    // x and y are in the owner widget's coordinates and are mapped to the screen; without an owner
    // they are used as screen coordinates.
    const QPoint at = parent != nullptr ? parent->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
    QAction* chosen = menu.exec(at);
    // A disabled item cannot be chosen, so only enabled commands come back.
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}
