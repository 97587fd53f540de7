/*
 * Copies every note the quiet reader store lists into Find All's search records, moving each title
 * and text out of the temporary list. A missing store or a failed List returns false with `notes`
 * untouched, because it is cleared only after the read succeeds.
 */
#include "shell/notes_for_find_all.h"

#include <string>
#include <utility>

#include "notes/note_store.h"
#include "notes/notes_session.h"

bool ReaderNotesForFindAll(std::vector<NoteToSearch>* notes)
{
    NoteStore* store = QuietReaderNotes();
    std::vector<Note> kept;
    std::string error;
    if (store == nullptr || !store->List(&kept, &error)) {
        return false;
    }
    notes->clear();
    notes->reserve(kept.size());
    for (Note& note : kept) {
        notes->push_back({note.place, std::move(note.title), std::move(note.text)});
    }
    return true;
}
