#pragma once

#include <string_view>

#include "platform/handles.h"

// Message boxes: type bits and answers keep the numbers the system has always used, so stored
// behaviour and callers that compare answers stay as they are.

enum MessageBoxType : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONHAND = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_SETFOREGROUND = 0x10000,
    MB_TOPMOST = 0x40000,
};

enum MessageBoxAnswer : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

// A null caption asks for the system's default caption.
using MessageBoxHandler = int (*)(WindowHandle owner, std::u16string_view text, const char16_t* caption,
                                  unsigned type);

// Shows a modal message box and returns the answer. Without a handler installed the text goes
// to standard error and the answer is IDOK.
int ShowMessageBox(WindowHandle owner, std::u16string_view text, const char16_t* caption, unsigned type);

// The real dialog, installed by the host (the Qt layer). Returns the previous handler.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Tests answer message boxes here; a hook takes precedence over the installed handler.
// Returns the previous hook. Pass null to remove it.
MessageBoxHandler SetMessageBoxTestHook(MessageBoxHandler hook);
