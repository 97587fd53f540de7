/*
 * Exports notes to a Markdown or HTML file and imports them from Markdown, choosing the format by
 * the file's extension through FormatOfName. Export lists the store, renders the notes with
 * NotesToMarkdown or NotesToHtml and replaces the file with the result. Import parses the whole
 * file with NotesFromMarkdown. It drops notes already in the store or already taken from the file,
 * then adds the rest in one call to AddAll.
 */
#include "notes/notes_transfer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "notes/notes_html.h"
#include "notes/notes_markdown.h"
#include "platform/file_replace.h"
#include "platform/translation.h"

namespace {

enum class NotesFormat { NONE, MARKDOWN, HTML };

NotesFormat FormatOfName(const std::string& path)
{
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder name, so "a.b/notes" has no extension.
    // "notes.MD" gives "md" after the ASCII-only lowercasing below.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return NotesFormat::NONE;
    }
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    if (extension == "md" || extension == "markdown") {
        return NotesFormat::MARKDOWN;
    }
    return extension == "html" || extension == "htm" ? NotesFormat::HTML : NotesFormat::NONE;
}

} // namespace

bool IsNotesExportName(const std::string& path) { return FormatOfName(path) != NotesFormat::NONE; }

bool ExportNotes(const NoteStore& store, const std::string& path, int* written, std::string* error)
{
    NotesFormat format = FormatOfName(path);
    if (format == NotesFormat::NONE) {
        *error = FormatTextUtf8(NOT_A_NOTES_EXPORT_NAME, {path});
        return false;
    }
    std::vector<Note> notes;
    // A closed store is not listed, so the file is still written, holding no notes, and `written`
    // becomes 0.
    if (store.IsOpen() && !store.List(&notes, error)) {
        return false;
    }
    std::string content = format == NotesFormat::MARKDOWN ? NotesToMarkdown(notes) : NotesToHtml(notes);
    if (!ReplaceFileContent(path, content, *error)) {
        return false;
    }
    *written = static_cast<int>(notes.size());
    return true;
}

bool ImportNotes(NoteStore* store, const std::string& path, int* added, int* skipped, std::string* error)
{
    if (FormatOfName(path) != NotesFormat::MARKDOWN) {
        *error = FormatTextUtf8(u"%1: notes are imported from Markdown, a name ending in .md", {path});
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = FormatTextUtf8(u"%1: cannot be read", {path});
        return false;
    }
    std::string markdown((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // bad() is checked rather than fail(), because reaching the end of the file is the normal way
    // the copy stops.
    if (in.bad()) {
        *error = FormatTextUtf8(u"%1: cannot be read", {path});
        return false;
    }
    std::vector<Note> read;
    if (!NotesFromMarkdown(markdown, &read, error)) {
        *error = path + ": " + *error;
        return false;
    }
    std::vector<Note> held;
    if (!store->List(&held, error)) {
        return false;
    }
    std::vector<Note> fresh;
    for (Note& note : read) {
        auto same = [&note](const Note& other) { return other.SameContent(note); };
        // Example: a file with A, A, B read against a store already holding B adds one A and skips
        // two.
        if (std::none_of(held.begin(), held.end(), same) && std::none_of(fresh.begin(), fresh.end(), same)) {
            fresh.push_back(std::move(note));
        }
    }
    if (!fresh.empty() && !store->AddAll(fresh, error)) {
        return false;
    }
    *added = static_cast<int>(fresh.size());
    *skipped = static_cast<int>(read.size() - fresh.size());
    return true;
}
