#pragma once

#include <array>
#include <string_view>

#include "resources/resource_ids.h"

// The tool buttons' tips, the first for the bar itself.
inline constexpr std::array<std::u16string_view, TOOLBAR_IMAGE_COUNT + 1> TOOL_TIPS = {
    u"", u"Previous Article", u"Choose Article", u"Next Article", u"Choose Font", u"Search", u"Search Again",
};

// Creates the main window's bar (command bar at the top, or menu bar at the bottom on newer
// platforms or when "MenuBarOnBottom" asks for it) with the menu and the six tool buttons;
// fills appState.menuBar and menuBarHeight.
void CreateMenuBar();
