/*
 * Checks SetMenuCheck against a one-item menu fake. SET checks the item for any non-zero value and
 * unchecks it for 0, while TOGGLE flips it whatever the value. The result is 1 for checked and 0
 * for unchecked, also when no menu is given.
 */
#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "shell/check_marks.h"

namespace {

// One item's check state, as a popup keeps it.
class OneItemMenu : public PlatformMenu {
public:
    explicit OneItemMenu(unsigned command) : command_(command) {}
    // Returns the state held before the change. For any other command it returns MENU_ITEM_MISSING
    // and leaves the state alone.
    unsigned CheckItem(unsigned command, unsigned check) override
    {
        if (command != command_) {
            return MENU_ITEM_MISSING;
        }
        unsigned previous = state_;
        state_ = check;
        return previous;
    }
    unsigned ItemState(unsigned command) const override { return command == command_ ? state_ : MENU_ITEM_MISSING; }

private:
    unsigned command_;
    unsigned state_ = MF_UNCHECKED;
};

TEST(SetMenuCheck, SetAndToggle)
{
    OneItemMenu menu(CMD_REVERSE);
    EXPECT_EQ(SetMenuCheck(&menu, CHECK_MODE_SET, CMD_REVERSE, 0x800), 1);
    EXPECT_EQ(menu.ItemState(CMD_REVERSE), MF_CHECKED);
    EXPECT_EQ(SetMenuCheck(&menu, CHECK_MODE_SET, CMD_REVERSE, 0), 0);
    EXPECT_EQ(menu.ItemState(CMD_REVERSE), MF_UNCHECKED);
    EXPECT_EQ(SetMenuCheck(&menu, CHECK_MODE_TOGGLE, CMD_REVERSE, 0), 1) << "toggle ignores the value";
    EXPECT_EQ(menu.ItemState(CMD_REVERSE), MF_CHECKED);
    EXPECT_EQ(SetMenuCheck(&menu, CHECK_MODE_TOGGLE, CMD_REVERSE, 1), 0);
    EXPECT_EQ(menu.ItemState(CMD_REVERSE), MF_UNCHECKED);
}

TEST(SetMenuCheck, WithoutAMenuReportsTheRequestedState)
{
    EXPECT_EQ(SetMenuCheck(nullptr, CHECK_MODE_SET, CMD_BOOKMARK, 1), 1);
    EXPECT_EQ(SetMenuCheck(nullptr, CHECK_MODE_SET, CMD_BOOKMARK, 0), 0);
    // With no menu there is no state to flip, and a toggle reports checked.
    EXPECT_EQ(SetMenuCheck(nullptr, CHECK_MODE_TOGGLE, CMD_BOOKMARK, 0), 1);
}

} // namespace
