#pragma once

#include <cstdint>

#include "platform/handles.h"

// The shell's execute call: hands a document or a web address to the program that opens it.
// Only the "Open" verb is known.

constexpr uint32_t SEE_MASK_FLAG_NO_UI = 0x400; // report failure by the result only

struct ShellExecuteInfo {
    uint32_t size; // sizeof(ShellExecuteInfo)
    uint32_t mask;
    WindowHandle owner;
    const char16_t* verb;
    const char16_t* file;
    const char16_t* parameters;
    const char16_t* directory;
    int show;
};

// Starts opening `file` and returns at once: true when it was handed on. False for a record of
// another size, another verb or an address the system cannot open.
bool ShellExecuteEx(ShellExecuteInfo* info);

// Tests take the call here instead of a browser; the hook's answer is the result. Returns the
// previous hook; pass null to remove it.
using ShellOpenHook = bool (*)(const ShellExecuteInfo& info);
ShellOpenHook SetShellOpenHook(ShellOpenHook hook);
