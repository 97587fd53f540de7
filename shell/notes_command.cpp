#include "shell/notes_command.h"

#include <cstdio>
#include <string>

#include "notes/note_store.h"
#include "notes/notes_path.h"
#include "notes/notes_transfer.h"
#include "resources/book_module.h"
#include "state/app_state.h"

namespace {

constexpr int NOTES_EXIT_DONE = 0;
constexpr int NOTES_EXIT_FAILED = 2;

int Fail(const std::string& why)
{
    std::fprintf(stderr, "orvanel: %s\n", why.c_str());
    return NOTES_EXIT_FAILED;
}

// The one FILE after the option, or null after saying what is wrong.
const char* FileArgument(int argc, char** argv)
{
    if (argc != 3 || argv[2][0] == 0) {
        std::fprintf(stderr, "orvanel: %s takes one file\nusage: orvanel %s FILE\n", argv[1], argv[1]);
        return nullptr;
    }
    return argv[2];
}

// Opens the notes database; a missing one is made only when `create` says so.
bool OpenNotes(NoteStore* store, bool create, std::string* why)
{
    std::string path = NotesDatabasePath();
    if (path.empty()) {
        *why = "no folder for the notes: neither XDG_DATA_HOME nor HOME is set";
        return false;
    }
    std::string detail;
    NotesOpenResult result = store->Open(path, create, &detail);
    if (result == NotesOpenResult::OPENED || (result == NotesOpenResult::MISSING && !create)) {
        return true;
    }
    *why = NotesOpenMessage(result, path, detail);
    return false;
}

} // namespace

int RunExportNotesCommand(int argc, char** argv)
{
    const char* file = FileArgument(argc, argv);
    if (file == nullptr) {
        return NOTES_EXIT_FAILED;
    }
    if (!IsNotesExportName(file)) {
        return Fail(std::string(file) + ": the name must end in .md (Markdown) or .html (HTML)");
    }
    NoteStore store;
    std::string why;
    int written = 0;
    if (!OpenNotes(&store, false, &why) || !ExportNotes(store, file, &written, &why)) {
        return Fail(why);
    }
    std::printf("%d note%s written to %s\n", written, written == 1 ? "" : "s", file);
    return NOTES_EXIT_DONE;
}

int RunImportNotesCommand(int argc, char** argv)
{
    const char* file = FileArgument(argc, argv);
    if (file == nullptr) {
        return NOTES_EXIT_FAILED;
    }
    // The places' verses are checked against the book.
    appState.instance = &BOOK_MODULE;
    NoteStore store;
    std::string why;
    int added = 0;
    int skipped = 0;
    if (!OpenNotes(&store, true, &why) || !ImportNotes(&store, file, &added, &skipped, &why)) {
        return Fail(why);
    }
    std::printf("%d note%s added, %d already there\n", added, added == 1 ? "" : "s", skipped);
    return NOTES_EXIT_DONE;
}
