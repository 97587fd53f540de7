#pragma once

#include <cstdint>

#include "platform/handles.h"
#include "state/app_state.h"

// The search over the whole book for the stored pattern appState.searchString: letter-code
// bytes in display order (as the paragraphs are stored), where "*" stands for any run of bytes
// and "?" for any one byte. Paragraphs are scanned from their last stored byte towards their
// first, which is forward in reading order; a match never spans two paragraphs.

constexpr uint8_t PATTERN_ANY_RUN = '*';
constexpr uint8_t PATTERN_ANY_BYTE = '?';
// The most pattern bytes searchString holds; a 0 byte follows them.
constexpr int SEARCH_PATTERN_LIMIT = 33;

// Stores `text` (NUL-terminated UTF-16, at most SEARCH_PATTERN_LIMIT units are taken) as the
// pattern: letters of the font's mapping become letter-code bytes, anything else its low 8 bits,
// and a run of spaces keeps only its last one. No reversal: the text is taken in display order.
void SetSearchPattern(const char16_t* text);

// The same conversion into `pattern` (SEARCH_STRING_CAPACITY bytes) with the letters mapped from
// `base`.
void StorePattern(const char16_t* text, int32_t base, uint8_t* pattern);

// Shows the next match of the pattern: from the view's resume offset to the end of the current
// article, then the following articles with wrap-around, then the current article from its
// start. A match makes its article current, its line the top line and itself the selection,
// and draws the heading banner. 1 when a match is shown; 0 for an empty pattern, when there is
// no view, or after "Not Found!", shown with `window` as owner.
int FindNext(WindowHandle window);

// Shows a match found elsewhere (Find All) as FindNext shows its own: article `article` becomes
// current, the match of `matchLength` stored bytes whose highest byte is at `hit` the selection
// on the top line, and the heading banner is drawn. A later FindNext goes on from it. 1 when
// shown; 0 without a view, for hit 0, or when the article cannot be loaded.
int ShowHit(WindowHandle window, uint16_t article, uint16_t hit, uint16_t matchLength);

// The hit offset (of the match's highest stored byte) of the first match in `text` (an article
// buffer) at or below stored offset `from` in its paragraph and in every later paragraph, or 0.
// Compares with appState.searchOptions.
// `matchLength` gets the number of stored bytes the match covers, only on a match.
uint16_t SearchArticle(const uint8_t* text, uint16_t from, uint16_t* matchLength);

// The highest position from `from` down to `begin` at which `pattern` (NUL-terminated, its last
// byte the anchor) matches, or null. A "*" that meets a differing byte matches the shortest run
// after which the rest of the pattern matches; when the rest is found nowhere the paragraph has
// no match at all. While a "*" expands the pattern is cut at it in place, and restored.
// `matchLength`, when given, gets the number of bytes the match covers, only on a match.
// With `options.foldFinals` a final letter and its plain form compare equal, in the pattern and
// in the text; with `options.wholeWords` a match counts only when the bytes on both sides of it
// are word edges (a space, "-", ":" or the paragraph's ends). `begin` must lie past a record's
// flags and parameter bytes, and the paragraph's text must end with its 0 byte.
const uint8_t* MatchPattern(const uint8_t* begin, uint8_t* pattern, const uint8_t* from, uint16_t* matchLength,
                            SearchOptions options = {});

// The letter-code byte a final letter compares as when finals match their plain forms; every
// other byte stands for itself.
uint8_t FoldFinal(uint8_t code);

// Whether the match whose highest byte is `hit`, `length` bytes long, in the paragraph starting
// at `begin`, has a word edge on both sides: a space, "-", ":", or the paragraph's start below
// and its closing 0 above.
bool IsWordAlone(const uint8_t* begin, const uint8_t* hit, uint16_t length);
