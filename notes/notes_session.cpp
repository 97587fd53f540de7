#include "notes/notes_session.h"

#include "notes/notes_path.h"
#include "platform/text_encoding.h"

namespace {

struct ReaderNotesState {
    NoteStore store;
    bool tried = false; // opening was tried since the last close; it is not tried again
};

ReaderNotesState& State()
{
    static ReaderNotesState state;
    return state;
}

} // namespace

NoteStore* ReaderNotes(std::u16string* problem)
{
    problem->clear();
    ReaderNotesState& state = State();
    if (state.tried) {
        return state.store.IsOpen() ? &state.store : nullptr;
    }
    state.tried = true;
    std::string path = NotesDatabasePath();
    if (path.empty()) {
        *problem = u"Notes cannot be kept: neither XDG_DATA_HOME nor HOME is set.";
        return nullptr;
    }
    std::string detail;
    NotesOpenResult result = state.store.Open(path, true, &detail);
    if (result == NotesOpenResult::OPENED) {
        return &state.store;
    }
    *problem = Utf8ToUtf16(NotesOpenMessage(result, path, detail)) +
               u" The reader goes on without notes and leaves the file as it is.";
    return nullptr;
}

void CloseReaderNotes()
{
    State().store.Close();
    State().tried = false;
}
