#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/app_state.h"

// Find All's pattern over a note's own words. The book is searched in its letter code; notes are
// Unicode as typed (Hebrew with or without points, Latin), so they are compared by a looser rule:
// Hebrew points and cantillation marks and the direction marks are passed over in the text and
// the pattern alike, so that a pattern typed without points finds pointed text; Latin letters
// compare in either case; a maqaf compares as "-". The pattern's "*" stands for any run and "?"
// for any one character, within one line. SearchOptions mean what they mean for the book: finals
// compare as their plain letters, and a whole word has no letter or digit on either side.

// The Find All edit's text (display order, as the edit holds it) as a note pattern in reading
// order: at most SEARCH_PATTERN_LIMIT units are taken and a run of spaces keeps one, as for the
// book; letters of the font's mapping at `base` become Hebrew letters. The edit holds each unit
// in front of the last, so turning the text round gives what was typed, brackets as typed.
std::u16string NotePattern(std::u16string_view displayOrder, int32_t base);

// Where a pattern matched, in units of the text searched: from the first letter matched to past
// the marks on the last.
struct NoteTextMatch {
    size_t start;
    size_t length;
};

// The first match of `pattern` (reading order) in `text`, line by line, leftmost first. False
// when there is none or the pattern holds nothing to compare.
bool MatchNoteText(std::u16string_view text, std::u16string_view pattern, SearchOptions options,
                   NoteTextMatch* match);
