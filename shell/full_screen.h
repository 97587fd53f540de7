#pragma once

#include "platform/handles.h"

// Hides the shell's chrome for an active main window: the taskbar, start icon and input-panel
// button in full-screen mode, the input-panel button only otherwise.
void HideShellChrome(WindowHandle window);
