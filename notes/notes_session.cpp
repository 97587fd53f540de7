#include "notes/notes_session.h"

#include <algorithm>
#include <vector>

#include "notes/notes_path.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"

namespace {

struct ReaderNotesState {
    NoteStore store;
    bool tried = false;         // opening was tried since the last close; it is not tried again
    std::u16string problem;     // why it failed, until the user has been told
    // The verses with a note of one chapter, as read at one change count.
    bool versesRead = false;
    uint16_t versesArticle = 0;
    uint64_t versesChangeCount = 0;
    std::vector<int> verses;
};

ReaderNotesState& State()
{
    static ReaderNotesState state;
    return state;
}

// Opens the store once; without `create` a missing file is left missing (and tried again later),
// so that looking for notes makes no file.
void TryOpen(ReaderNotesState& state, bool create)
{
    if (state.tried) {
        return;
    }
    std::string path = NotesDatabasePath();
    if (path.empty()) {
        state.tried = create;
        state.problem = create ? u"Notes cannot be kept: neither XDG_DATA_HOME nor HOME is set." : u"";
        return;
    }
    std::string detail;
    NotesOpenResult result = state.store.Open(path, create, &detail);
    if (result == NotesOpenResult::MISSING) {
        return;
    }
    state.tried = true;
    if (result != NotesOpenResult::OPENED) {
        state.problem = FormatText(u"%1 The reader goes on without notes and leaves the file as it is.",
                                   {Utf8ToUtf16(NotesOpenMessage(result, path, detail))});
    }
}

} // namespace

NoteStore* ReaderNotes(std::u16string* problem)
{
    ReaderNotesState& state = State();
    TryOpen(state, true);
    problem->swap(state.problem);
    state.problem.clear();
    return state.store.IsOpen() ? &state.store : nullptr;
}

NoteStore* QuietReaderNotes()
{
    ReaderNotesState& state = State();
    TryOpen(state, false);
    return state.store.IsOpen() ? &state.store : nullptr;
}

bool VerseHasNote(uint16_t article, int verse)
{
    NoteStore* store = QuietReaderNotes();
    if (store == nullptr) {
        return false;
    }
    ReaderNotesState& state = State();
    if (!state.versesRead || state.versesArticle != article || state.versesChangeCount != store->changeCount()) {
        state.verses.clear();
        std::vector<Note> notes;
        std::string error;
        Place chapter{};
        if (ChapterOfArticle(article, &chapter) && store->List(&notes, &error)) {
            for (const Note& note : notes) {
                if (note.place.book == chapter.book && note.place.chapter == chapter.chapter) {
                    state.verses.push_back(note.place.firstVerse);
                }
            }
        }
        state.versesRead = true;
        state.versesArticle = article;
        state.versesChangeCount = store->changeCount();
    }
    return std::find(state.verses.begin(), state.verses.end(), verse) != state.verses.end();
}

void CloseReaderNotes()
{
    ReaderNotesState& state = State();
    state.store.Close();
    state.tried = false;
    state.problem.clear();
    state.versesRead = false;
    state.verses.clear();
}
