#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "notes/note_store.h"
#include "platform/handles.h"
#include "store/places.h"

// The Notes dialog (template 123): every note in the book's order, a line each (the place, then
// the title or else the text's first line), under a filter edit that keeps the notes whose line
// or text holds what is typed (Latin letters in any case). Return, Go To or a double click
// chooses the selected note; Delete (the key in the list, or the button) removes it after
// asking.

// Runs the dialog over `owner`; IDOK_COMMAND with the chosen note's place in `chosen`,
// IDCANCEL_COMMAND when closed without choosing.
intptr_t RunNotesDialog(WindowHandle owner, NoteStore* store, Place* chosen);

// What the dialog keeps while it runs.
struct NotesDialogState {
    NoteStore* store;
    Place* chosen;
    std::vector<Note> notes;    // every note, in the book's order
    std::vector<size_t> listed; // the notes the list shows, by index into `notes`
};

intptr_t NotesDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// A note's line in the list: "תהלים כג:א  title" (the text's first line without a title).
std::u16string NoteListLine(const Note& note);

// Whether the note stays in the list under `filter`: an empty filter keeps every note.
bool NoteMatchesFilter(const Note& note, std::u16string_view filter);
