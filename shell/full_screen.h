#pragma once

#include "platform/handles.h"

// Hides the shell's chrome for an active main window: the taskbar, start icon and input-panel
// button in full-screen mode, the input-panel button only otherwise.
void HideShellChrome(WindowHandle window);

// F11 and the menu's "F&ull Screen": the window covers the screen, or goes back to where it was
// before, and the maker's "FullScreen" follows (written at exit, as the user left it).
void ToggleFullScreen(WindowHandle window);

// Item CMD_FULL_SCREEN's check mark shows `fullScreen`.
void UpdateFullScreenCheck();

// Whether the user switched full screen in this run, so that exit writes "FullScreen".
bool FullScreenChosen();
