#pragma once

#include <string>

#include "notes/note_store.h"

// The reader's own notes: the database in the user's data folder, opened at the first use and
// kept open until the reader ends (or CloseReaderNotes).

// The open store, or null when the file cannot be used; then `problem` gets a sentence for the
// user the first time only (an empty string every later time), so the reader says it once and
// goes on without notes.
NoteStore* ReaderNotes(std::u16string* problem);

// Closes the store; the next ReaderNotes opens it again and may report again. For the reader's
// end and for tests, which point XDG_DATA_HOME elsewhere between uses.
void CloseReaderNotes();
