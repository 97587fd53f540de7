#pragma once

#include <string>
#include <string_view>

#include "platform/handles.h"

// The desktop's dialog for choosing where to save a file.

// One kind of file the dialog offers: what the user reads ("Markdown") and the extension a name
// gets when typed without one ("md").
struct SaveFileKind {
    std::u16string_view name;
    std::u16string_view extension;
};

using SaveFileHandler = bool (*)(WindowHandle owner, std::u16string_view title, std::u16string_view suggestedName,
                                 const SaveFileKind* kinds, int kindCount, std::string* path);

// Asks over `owner` where to save, offering `suggestedName` (may be empty) in the user's documents
// folder and `kinds` (the first chosen at the start). True with the chosen path in UTF-8, given
// the chosen kind's extension when the name has none; false when the user cancelled, or when
// there is no dialog to ask with (no handler installed).
bool GetSaveFileName(WindowHandle owner, std::u16string_view title, std::u16string_view suggestedName,
                     const SaveFileKind* kinds, int kindCount, std::string* path);

// The real dialog, installed by the host (the Qt layer). Returns the previous handler.
SaveFileHandler SetSaveFileHandler(SaveFileHandler handler);

// Tests answer here; a hook takes precedence over the installed handler. Returns the previous
// hook; null removes it.
SaveFileHandler SetSaveFileTestHook(SaveFileHandler hook);
