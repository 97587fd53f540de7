#pragma once

#include <string>

#include "notes/note_store.h"

// Export and import of the notes as files, the format chosen by the file's extension.

// True when `path` (UTF-8) names a file the notes can be exported to: ".md" or ".markdown" for
// Markdown, ".html" or ".htm" for HTML, in any case.
bool IsNotesExportName(const std::string& path);

// What the user reads about a name that is neither (%1 the name).
constexpr const char16_t* NOT_A_NOTES_EXPORT_NAME = u"%1: the name must end in .md (Markdown) or .html (HTML)";

// Writes every note of `store` (none when it is closed) to `path` at once, replacing the file
// whole. False with a sentence in `error` for a name of another kind or a write that failed.
bool ExportNotes(const NoteStore& store, const std::string& path, int* written, std::string* error);

// Reads a Markdown export (".md" or ".markdown") and adds, in one transaction, each note that
// the store does not already hold with the same place, title and text (the file's own repeats
// count as held). Nothing is added when the file cannot be read in full.
bool ImportNotes(NoteStore* store, const std::string& path, int* added, int* skipped, std::string* error);
