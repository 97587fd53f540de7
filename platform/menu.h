#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/handles.h"

class PlatformMenu;
using MenuHandle = PlatformMenu*;

// Check state of an item, addressed by command.
constexpr unsigned MF_UNCHECKED = 0x0;
constexpr unsigned MF_CHECKED = 0x8;
constexpr unsigned MENU_ITEM_MISSING = 0xFFFFFFFF;

// A popup menu. Items are addressed by their command.
class PlatformMenu {
public:
    virtual ~PlatformMenu() = default;
    // Sets the item's check state; returns its previous state, or MENU_ITEM_MISSING.
    virtual unsigned CheckItem(unsigned command, unsigned check) = 0;
    // The item's state bits (MF_CHECKED), or MENU_ITEM_MISSING.
    virtual unsigned ItemState(unsigned command) const = 0;
};

inline unsigned CheckMenuItem(MenuHandle menu, unsigned command, unsigned check)
{
    return menu != nullptr ? menu->CheckItem(command, check) : MENU_ITEM_MISSING;
}
inline unsigned GetMenuItemState(MenuHandle menu, unsigned command)
{
    return menu != nullptr ? menu->ItemState(command) : MENU_ITEM_MISSING;
}

// Menu resources: popups of items. An item with no text is a separator; a shortcut label follows
// the item text after a MENU_LABEL_MARK.
constexpr char16_t MENU_LABEL_MARK = 8;

struct MenuItemResource {
    unsigned command;
    std::u16string_view text;
};

struct PopupResource {
    std::u16string_view text;
    std::span<const MenuItemResource> items;
};

struct MenuResource {
    int id;
    std::span<const PopupResource> popups;
};

// Accelerator tables: a key with modifiers gives a command.
constexpr unsigned ACCEL_SHIFT = 0x4;
constexpr unsigned ACCEL_CONTROL = 0x8;
constexpr unsigned ACCEL_ALT = 0x10;

struct AcceleratorEntry {
    unsigned modifiers;
    unsigned virtualKey;
    unsigned command;
};

struct AcceleratorResource {
    int id;
    std::span<const AcceleratorEntry> entries;
};

const MenuResource* FindMenuResource(ModuleHandle module, int id);
const AcceleratorResource* LoadAccelerators(ModuleHandle module, int id);
