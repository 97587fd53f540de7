#pragma once

// Creates the main window's bar (command bar at the top, or menu bar at the bottom on newer
// platforms or when "MenuBarOnBottom" asks for it) with the menu and the six tool buttons;
// fills appState.menuBar and menuBarHeight.
void CreateMenuBar();
