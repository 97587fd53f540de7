#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi_objects.h"
#include "platform/handles.h"
#include "search/find_all_notes.h"
#include "state/app_state.h"
#include "store/places.h"

// The Find All dialog (template 121), modeless beside the reader: the pattern edit with the
// search dialog's typing rules, the two ways of comparing (kept in appState.searchOptions, so
// that "Search Again" compares alike), and Return there lists every place of the book where the
// pattern occurs. Return or a double click on a listed place shows that hit as "Search Again"
// shows one; Up and Down in the edit offer the last patterns listed (kept in
// appState.findHistory); Escape or the close button hides the dialog, which keeps its list for the next
// time it is opened. With "Search notes too" (appState.findAllNotes) the notes that match follow
// the book's places under a heading row; choosing one goes to its place as Go To does.

// One listed hit: where ShowHit finds it, and what its line is made from.
struct ListedHit {
    Place place;           // one verse
    uint16_t recordOffset; // the verse's record, from the start of its article's text
    uint16_t hitOffset;    // as FoundHit's
    uint16_t matchLength;
};

// The open dialog's record: it outlives the dialog's window, which a hidden dialog keeps.
struct FindAllDialogState {
    WindowHandle dialog;           // null until opened and after it is destroyed
    FontHandle editFont;           // the pattern edit's font, made from the reading view's
    std::vector<ListedHit> hits;   // in the list's order
    std::vector<ListedNote> notes; // after the hits and a heading row, when there are any
    int historyAt;                 // the kept pattern the edit shows (0: the newest); -1: none
};

// Opens the dialog beside `owner` (PlaceBeside), or shows it again with its list when it was
// hidden, where it was unless that is no longer wholly on the screen; returns it,
// or null when it cannot be made.
WindowHandle OpenFindAllDialog(WindowHandle owner);

// Opens the dialog as OpenFindAllDialog does with `word` (letter code as stored, NUL-terminated)
// as its pattern, and lists its places.
WindowHandle FindAllOfWord(WindowHandle owner, const uint8_t* word);

// Destroys the dialog, if any (its owner is going).
void CloseFindAllDialog();

// Every hit of `pattern` (letter-code bytes in display order) in book order, as the list holds them.
std::vector<ListedHit> FindListedHits(const uint8_t* pattern, SearchOptions options);

// Lists `hits` and no notes in the open dialog (nothing when it is not open), with the count
// line; the first hit is selected and the keyboard goes to the list, or, with none, to the
// pattern edit.
void ListFoundHits(std::vector<ListedHit> hits);

// The dialog's procedure; MSG_INIT_DIALOG's parameter is its FindAllDialogState.
intptr_t FindAllDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
