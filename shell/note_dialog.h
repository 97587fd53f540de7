#pragma once

#include <cstdint>

#include "notes/note_store.h"
#include "platform/handles.h"

// The Note dialog (template 122): the note's place, its title and its text. OK (or Ctrl+Enter)
// saves it in `store` at once, as a new note when note.id is 0; a save that fails says why and
// leaves the dialog open with everything typed. Cancel (Escape) asks first when the title or the
// text was changed. A stored note has a Delete button, which asks first.

// RunNoteDialog results besides IDOK_COMMAND (saved) and IDCANCEL_COMMAND (left as it was).
constexpr intptr_t NOTE_DELETED = 3;

// Runs the dialog modally over `owner`. On IDOK_COMMAND `note` holds what was saved, its id set.
intptr_t RunNoteDialog(WindowHandle owner, NoteStore* store, Note* note);

// What the dialog keeps while it runs; `note` and `store` belong to the caller.
struct NoteDialogState {
    NoteStore* store;
    Note* note;
};

intptr_t NoteDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
