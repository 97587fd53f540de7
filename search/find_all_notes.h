#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "state/app_state.h"
#include "store/places.h"

// The notes section of Find All: the notes whose title or text holds the pattern, after the
// book's hits, when appState.findAllNotes says so. The notes are kept above this layer; whoever
// keeps them hands them down through the source.

// A note as Find All reads it.
struct NoteToSearch {
    Place place;
    std::u16string title;
    std::u16string text; // lines separated by '\n'
};

// Puts every note, in the book's order, into `notes`. False when there are none to be had (the
// store cannot be used); that is no error for Find All, which then lists no notes.
using NoteSource = bool (*)(std::vector<NoteToSearch>* notes);

// Null (the start): Find All lists no notes.
void SetFindAllNoteSource(NoteSource source);

// One matching note as listed: its place and the line of its title or text that holds the match.
struct ListedNote {
    Place place;
    std::u16string line;
    size_t markStart; // in units of `line`
    size_t markLength;
};

// The notes the source hands down whose title (looked at first) or text matches `pattern` (reading
// order, as NotePattern makes it), in the source's order. Long lines keep some words on either
// side of the match, "…" for the rest.
std::vector<ListedNote> FindListedNotes(std::u16string_view pattern, SearchOptions options);
