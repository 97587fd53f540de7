#pragma once

#include <string_view>

#include "platform/handles.h"
#include "store/places.h"

// The program's entry: reads the maker-wide settings, makes sure only one reader runs, creates
// the main window and runs the message loop. Returns the exit code. With `startPlace` ("--go")
// the reader opens there, or a running reader is sent there.
int ReaderMain(ModuleHandle instance, std::u16string_view commandLine, int showCommand,
               const Place* startPlace = nullptr);

// The five maker-wide settings, into the globals and the application state; the margin bounded
// to what a window can be.
void LoadMakerSettings();

// The exit code of a start that found a reader there which did not answer, and what it says.
constexpr int EXIT_NOT_REACHED = 3;
constexpr const char16_t* RUNNING_READER_SILENT = u"the running reader does not answer";

// The main window, or null when the program is to end at once (another reader runs, or the
// window cannot be made), with the code to end with in *exitCode.
WindowHandle StartInstance(int showCommand, int* exitCode, const Place* startPlace = nullptr);

bool RegisterMainWindowClass(ModuleHandle instance, std::u16string_view className);
