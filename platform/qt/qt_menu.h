#pragma once

#include <QMenu>

#include <vector>

#include "platform/menu.h"

class QtWindow;

// A menu over one or more Qt popups; items are actions carrying their command.
class QtMenu : public PlatformMenu {
public:
    explicit QtMenu(std::vector<QMenu*> popups);
    unsigned CheckItem(unsigned command, unsigned check) override;
    unsigned ItemState(unsigned command) const override;

private:
    QAction* FindAction(unsigned command) const;
    std::vector<QMenu*> popups_;
};

// A Qt popup built from a popup resource; its items send MSG_COMMAND to `window`.
QMenu* BuildPopup(const PopupResource& popup, QtWindow* window, QWidget* parent);

// The resource text with its "&" mnemonics and, after a tab, the shortcut label.
QString MenuText(std::u16string_view text);
