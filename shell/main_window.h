#pragma once

#include <cstdint>

#include "platform/handles.h"

constexpr const char16_t* MAIN_WINDOW_CLASS = u"Orvanel";
constexpr const char16_t* MAIN_WINDOW_TITLE = u"Orvanel";

// Results of HandleCommand.
constexpr int COMMAND_HANDLED = 0;
constexpr int COMMAND_NOT_HANDLED = 1;

// The main window's procedure: menu commands, tool buttons, keys, scroll requests and taps.
intptr_t MainWindowProc(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);

// The command in the low word of wParam.
int HandleCommand(WindowHandle window, uintptr_t wParam);

// The page step of keys: half the rows drawn in paging modes 2 and 4, else one row less.
int KeyPageStep();
