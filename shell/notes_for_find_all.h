#pragma once

#include <vector>

#include "search/find_all_notes.h"

// The reader's notes as Find All searches them (a NoteSource): every note of the store, in the
// book's order. False when the store cannot be used; that is said elsewhere (once), never here.
bool ReaderNotesForFindAll(std::vector<NoteToSearch>* notes);
