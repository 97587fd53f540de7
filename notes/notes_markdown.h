#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notes/note_store.h"
#include "store/places.h"

// The notes as Markdown, in UTF-8, and back. Each note is a block:
//
//   # תהלים כג:א          the place, as FormatPlace writes it
//   ## the title          only when there is one
//                         a blank line
//   the text, line by line, each line that a non-blank line follows ending in a backslash (a
//   hard line break), blank lines kept
//                         a blank line
//
// Markdown's characters in titles and texts are escaped with a backslash wherever they could
// mean something, so no line of a text can be read as a heading; a line break in a title is
// written "<br>". Reading a block back gives the note exactly as it was written.
std::string NotesToMarkdown(std::span<const Note> notes);

// Reads what NotesToMarkdown writes (and the same by hand: CR LF line ends, a byte-order mark,
// blank lines before the first heading, a missing blank line after a heading). On failure
// `error` says which line and why, and `notes` is left empty.
bool NotesFromMarkdown(std::string_view markdown, std::vector<Note>* notes, std::string* error,
                       VerseCounter verseCount = ArticleVerseCount);
