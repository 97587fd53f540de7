#pragma once

#include "platform/handles.h"
#include "store/places.h"

// "Add Note..." (Ctrl+M): opens the Note dialog for the verse NoteVerseOfPage names, or for the
// note kept on that verse when there is one. When the notes cannot be used the reader says why
// once and the command does nothing.
void AddOrEditNoteOnPage(WindowHandle window);

// A click at x, y of the page: on a verse's note mark it opens that note and answers true.
bool OpenNoteOfMark(WindowHandle window, int x, int y);

// "Notes..." (Ctrl+Shift+M): the list of every note; the one chosen is gone to, its verse on top.
void ShowNotesList(WindowHandle window);

// "Export Notes...": asks where, then writes every note there as Markdown or HTML by the name's
// extension, and says how many were written or why none could be.
void ExportNotesFromMenu(WindowHandle window);

// The verses a new note is for: the selection's, or else the first verse whose text is on the
// page. False when the page shows none.
bool NoteVerseOfPage(Place* place);
