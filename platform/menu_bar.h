#pragma once

#include <span>
#include <string_view>

#include "platform/handles.h"
#include "platform/menu.h"

// The two kinds of bar a main window can carry: the command bar at the top of its client area
// (a menu button followed by tool buttons) and the menu bar at the bottom (drop-down buttons
// followed by tool buttons). Both are child windows of the main window; DestroyWindow ends them.

// A tool button: picture index in the bar's bitmap and the command it sends.
struct ToolBarButton {
    int image;
    unsigned command;
};

// Drop-down buttons of a bottom menu bar, as its description resource lists them.
struct MenuBarButtonResource {
    unsigned command;
    int stringId;
    int popupIndex;
};

struct MenuBarResource {
    int id;
    int menuId;
    std::span<const MenuBarButtonResource> buttons;
};

const MenuBarResource* FindMenuBarResource(ModuleHandle module, int id);

// Command bar. Null when it cannot be made.
WindowHandle CommandBarCreate(ModuleHandle instance, WindowHandle parent, int id);
bool CommandBarInsertMenubar(WindowHandle bar, ModuleHandle instance, int menuId, int position);
int CommandBarHeight(WindowHandle bar);
MenuHandle CommandBarGetMenu(WindowHandle bar, int buttonIndex);
// Adds the close button; closing through it destroys the parent window.
bool CommandBarAddAdornments(WindowHandle bar, unsigned flags);

// Menu bar at the bottom, built from a menu-bar description resource. Null when it cannot be made.
constexpr unsigned SHCMBF_HIDESIPBUTTON = 0x4;
struct MenuBarInfo {
    WindowHandle parent;
    unsigned flags;
    int toolBarId;
    ModuleHandle instance;
};
WindowHandle SHCreateMenuBar(const MenuBarInfo& info);
// The popup of a drop-down button, by the button's command; null when there is none.
MenuHandle MenuBarGetSubMenu(WindowHandle bar, unsigned buttonCommand);

// Tool buttons, on either bar. Tool tips are given in button order after one empty entry.
void ToolBarSetToolTips(WindowHandle bar, std::span<const std::u16string_view> toolTips);
bool ToolBarAddBitmap(WindowHandle bar, ModuleHandle instance, int bitmapId, int imageCount, int imageWidth,
                      int imageHeight);
bool ToolBarAddButtons(WindowHandle bar, std::span<const ToolBarButton> buttons);
void ShowBar(WindowHandle bar);
