#pragma once

#include <span>
#include <string>

#include "notes/note_store.h"

// The notes as one HTML page in UTF-8, right to left: a heading per note with its place as
// FormatPlace writes it, a smaller heading with the title when there is one, and the text as a
// paragraph whose lines break where the note's do. Everything from the notes is escaped.
std::string NotesToHtml(std::span<const Note> notes);
