#pragma once

#include <cstdint>

#include "platform/handles.h"

constexpr const char16_t* MAIN_WINDOW_CLASS = u"Orvanel";
constexpr const char16_t* MAIN_WINDOW_TITLE = u"Orvanel";

// Results of HandleCommand.
constexpr int COMMAND_HANDLED = 0;     // the command ran
constexpr int COMMAND_NOT_HANDLED = 1; // not a command of the window; the default procedure gets it

// Results of MainWindowProc for a key-down and for a scroll request.
constexpr int KEY_HANDLED = 0;      // a key of the key table, done
constexpr int KEY_NOT_IN_TABLE = 1; // any other key, left to the platform
constexpr int SCROLL_HANDLED = 1;   // a scroll request, always taken

// The main window's procedure: menu commands, tool buttons, keys, scroll requests and taps.
intptr_t MainWindowProc(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);

// The command in the low word of wParam.
int HandleCommand(WindowHandle window, uintptr_t wParam);
