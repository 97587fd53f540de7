#include "shell/note_commands.h"

#include <string>
#include <vector>

#include "notes/note_place.h"
#include "notes/notes_session.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/text_encoding.h"
#include "shell/note_dialog.h"
#include "state/app_state.h"
#include "view/article_view.h"

namespace {

constexpr const char16_t* NOTES_CAPTION = u"Notes";

// The open notes, or null after telling the user (the first time) why there are none.
NoteStore* UsableNotes(WindowHandle window)
{
    std::u16string problem;
    NoteStore* store = ReaderNotes(&problem);
    if (!problem.empty()) {
        ShowMessageBox(window, problem, NOTES_CAPTION, MB_OK | MB_ICONEXCLAMATION);
    }
    return store;
}

} // namespace

bool NoteVerseOfPage(Place* place) { return FirstVerseOnPage(appState.view, appState.currentArticle, place); }

void AddOrEditNoteOnPage(WindowHandle window)
{
    Place place{};
    if (!NoteVerseOfPage(&place)) {
        return;
    }
    NoteStore* store = UsableNotes(window);
    if (store == nullptr) {
        return;
    }
    Note note;
    note.place = place;
    std::vector<Note> notes;
    std::string error;
    if (!store->List(&notes, &error)) {
        ShowMessageBox(window, u"The notes cannot be read: " + Utf8ToUtf16(error) + u".", NOTES_CAPTION,
                       MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    for (const Note& kept : notes) {
        if (kept.place == place) {
            note = kept;
            break;
        }
    }
    if (RunNoteDialog(window, store, &note) != IDCANCEL_COMMAND) {
        RepaintView(window, PAINT_ALL);
    }
}
