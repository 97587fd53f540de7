#pragma once

#include <string>
#include <string_view>

#include "platform/handles.h"

// Asking the user where to save a file.

// The desktop's save dialog over `owner`'s window, titled `caption`, offering `suggestedName` in
// the user's documents folder and files of `filterName` ending in `extension` (".pdf"); the
// extension is added to a name typed without it. True with the chosen path (UTF-8) in `path`;
// false when the user cancels.
bool AskSaveFileName(WindowHandle owner, std::u16string_view caption, std::u16string_view suggestedName,
                     std::u16string_view filterName, std::u16string_view extension, std::string* path);

// Tests answer the dialog: a hook gets what the dialog would show and answers in its place.
// Null removes it. Returns the previous hook.
using SaveFileNameHook = bool (*)(std::u16string_view caption, std::u16string_view suggestedName, std::string* path);
SaveFileNameHook SetSaveFileNameHook(SaveFileNameHook hook);
