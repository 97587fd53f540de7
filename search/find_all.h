#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "state/app_state.h"
#include "store/places.h"

// Every place of the book where a pattern occurs, in book order: the engine behind Find All
// and "orvanel --find". Only the verses' own text is searched, not their numbers or the
// chapters' headings, so that every hit names a verse.

struct FoundHit {
    Place place;            // one verse
    const uint8_t* record;  // the verse's record in the article being searched
    uint16_t hitOffset;     // as SearchArticle reports it: the match's highest stored byte
    uint16_t matchLength;   // stored bytes the match covers
};

// Called for every hit while its article is loaded; `article` and `hit.record` are valid only
// during the call.
using FoundVisitor = std::function<void(const uint8_t* article, const FoundHit& hit)>;

// Searches every article of the embedded book for `pattern` (letter-code bytes in display
// order, as StorePattern makes them). Matches within one verse do not overlap: the next one is
// looked for below the last. Returns the number of hits; articles that cannot be loaded are
// skipped.
int FindAll(const uint8_t* pattern, SearchOptions options, const FoundVisitor& visit);

// The hits of one decompressed article of `length` bytes before its terminating 0, numbered as
// article `article`.
int FindAllInArticle(const uint8_t* text, size_t length, uint16_t article, uint8_t* pattern, SearchOptions options,
                     const FoundVisitor& visit);

// A verse's text in reading order without its number, as Unicode, and where a hit lies in it.
struct VerseLine {
    std::u16string text;
    size_t markStart;  // in units of `text`
    size_t markLength;
};
VerseLine VerseLineOfHit(const uint8_t* article, const FoundHit& hit);
