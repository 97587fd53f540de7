#pragma once

#include <cstdint>
#include <string>

#include "notes/note_store.h"

// The reader's own notes: the database in the user's data folder, opened at the first use and
// kept open until the reader ends (or CloseReaderNotes).

// The open store, or null when the file cannot be used; then `problem` gets a sentence for the
// user the first time only (an empty string every later time), so the reader says it once and
// goes on without notes.
NoteStore* ReaderNotes(std::u16string* problem);

// The same for what must not speak to the user (painting): a missing file is not made, and a
// problem found here waits for the next ReaderNotes to be told.
NoteStore* QuietReaderNotes();

// Whether a note starts at verse `verse` of article `article` (a chapter of the book). Reads the
// notes once for each chapter asked about and again after every change made through the store.
bool VerseHasNote(uint16_t article, int verse);

// Closes the store; the next use opens it again and may report again. For the reader's end and
// for tests, which point XDG_DATA_HOME elsewhere between uses.
void CloseReaderNotes();
