#pragma once

#include <string_view>

#include "platform/handles.h"

// The program's entry: reads the maker-wide settings, makes sure only one reader runs, creates
// the main window and runs the message loop. Returns the exit code.
int ReaderMain(ModuleHandle instance, std::u16string_view commandLine, int showCommand);

// The five maker-wide settings, into the globals and the application state; the margin bounded
// to what a window can be.
void LoadMakerSettings();

// The main window, or null when the program is to end at once (another reader runs, or the
// window cannot be made).
WindowHandle StartInstance(int showCommand);

bool RegisterMainWindowClass(ModuleHandle instance, std::u16string_view className);
