#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/hand_over.h"
#include "platform/handles.h"

// Finding a reader that already runs. The readers of one user meet at a socket in the user's
// private runtime folder ($XDG_RUNTIME_DIR, or another folder only the user can enter), named for
// the main window's class and the title it is created with; a caption changed since does not
// matter. Only processes of the same user are answered. A handle found stands for that window in the other
// process: the few messages it accepts from outside are delivered there (see hand_over.h).

// The running window of that class and title; the caller deletes a found handle with
// ReleaseFoundWindow. Null when none runs (*why empty), or when none can be reached: no private
// folder, or something else at the name (*why says which). A reader that is there but does not
// take the connection is found all the same, and FoundWindowAnswered then says false.
WindowHandle FindWindow(std::u16string_view className, std::u16string_view title, std::string* why = nullptr);
void ReleaseFoundWindow(WindowHandle window);

// Whether every request to a found window so far was answered; false once one was not (the
// reader there hangs or turned the connection away), after which nothing more reaches it.
bool FoundWindowAnswered(WindowHandle window);

// FindWindow and taking the name in one step, so that of readers started together exactly one
// goes on: returns the running window when one is there (release it with ReleaseFoundWindow).
// Otherwise this process answers for the windows of that class and title from now on, those it
// has and those it creates later, accepting only the messages listed (the span must outlive the
// process's windows), and null comes back. Null also when the name cannot be taken safely (no
// private folder): the reader then runs unfound, and a line on standard error says why.
WindowHandle FindOrClaimWindow(std::u16string_view className, std::u16string_view title,
                               std::span<const RemoteMessage> accepted);

// Where the foreground is, seen from a window found above.
enum ForegroundRelation {
    FOREGROUND_IS_WINDOW,       // the window itself is in front
    FOREGROUND_OWNED_BY_WINDOW, // one of its dialogs is in front
    FOREGROUND_ELSEWHERE,       // another program, or nothing, is in front
};
ForegroundRelation GetForegroundRelation(WindowHandle window);
