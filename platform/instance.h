#pragma once

#include <string_view>

#include "platform/handles.h"

// Finding a reader that already runs. Its main window answers under a per-user name made from
// the window's class and title; the handle found stands for that window in the other process
// (messages sent to it are delivered there, and their results come back).

// The running window of that class and title, or null when none answers. The caller deletes a
// found handle with ReleaseFoundWindow.
WindowHandle FindWindow(std::u16string_view className, std::u16string_view title);
void ReleaseFoundWindow(WindowHandle window);

// Where the foreground is, seen from a window found above.
enum ForegroundRelation {
    FOREGROUND_IS_WINDOW,       // the window itself is in front
    FOREGROUND_OWNED_BY_WINDOW, // one of its dialogs is in front
    FOREGROUND_ELSEWHERE,       // another program, or nothing, is in front
};
ForegroundRelation GetForegroundRelation(WindowHandle window);

// Makes a created top-level window findable by FindWindow from other processes.
void PublishWindow(WindowHandle window, std::u16string_view className, std::u16string_view title);
