/*
 * Runs the two windowless notes commands. Each first checks that exactly one non-empty file
 * follows the option, then opens the notes database at the path NotesDatabasePath gives, then
 * hands the store to the export or import routine. Export opens without creating the database and
 * import creates it. Any failure prints one line on stderr and returns 2. Success prints a count
 * line and returns 0.
 */
#include "shell/notes_command.h"

#include <cstdio>
#include <string>

#include "notes/note_store.h"
#include "notes/notes_path.h"
#include "notes/notes_transfer.h"
#include "platform/translation.h"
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
    // argv[1] is the option itself, so three arguments mean exactly one FILE. An empty FILE is
    // refused too. Both the complaint and the usage line name the option as it was typed.
    if (argc != 3 || argv[2][0] == 0) {
        std::fprintf(stderr, "orvanel: %s\n%s\n", FormatTextUtf8(u"%1 takes one file", {argv[1]}).c_str(),
                     FormatTextUtf8(u"usage: orvanel %1 FILE", {argv[1]}).c_str());
        return nullptr;
    }
    return argv[2];
}

// Opens the notes database; a missing one is made only when `create` says so.
bool OpenNotes(NoteStore* store, bool create, std::string* why)
{
    std::string path = NotesDatabasePath();
    if (path.empty()) {
        *why = FormatTextUtf8(u"no folder for the notes: neither XDG_DATA_HOME nor HOME is set");
        return false;
    }
    std::string detail;
    NotesOpenResult result = store->Open(path, create, &detail);
    // MISSING counts as success only when not creating, so exporting with no database goes on
    // rather than failing. With create true, a MISSING result falls through to the message.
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
    // The name is checked before the database is opened, so a wrong suffix fails without touching
    // the store.
    if (!IsNotesExportName(file)) {
        return Fail(FormatTextUtf8(NOT_A_NOTES_EXPORT_NAME, {file}));
    }
    NoteStore store;
    std::string why;
    int written = 0;
    if (!OpenNotes(&store, false, &why) || !ExportNotes(store, file, &written, &why)) {
        return Fail(why);
    }
    // The singular is used only for exactly one: 0 notes, 1 note, 2 notes.
    std::printf("%s\n", FormatTextUtf8(written == 1 ? u"%1 note written to %2" : u"%1 notes written to %2",
                                      {std::to_string(written), file})
                           .c_str());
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
    // Only `added` chooses the plural. `skipped` counts the notes found already there.
    const char16_t* done = added == 1 ? u"%1 note added, %2 already there" : u"%1 notes added, %2 already there";
    std::printf("%s\n", FormatTextUtf8(done, {std::to_string(added), std::to_string(skipped)}).c_str());
    return NOTES_EXIT_DONE;
}
