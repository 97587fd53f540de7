#pragma once

#include <string>
#include <string_view>

// Turns a verse table (UTF-8, tab-separated, header "book chapter verse text", one verse a row
// in book order) into book source text. The table does not carry the index's groups, so they
// come from the books' traditional divisions (Psalms' five parts and runs of chapters for the
// others), or runs of IMPORT_GROUP_RUN chapters for a book without one.
// Returns false with a message naming file:line when a row is malformed or numbers a chapter or
// verse past HEBREW_NUMERAL_MAX, which the compiler would refuse.
bool ImportVerses(std::string_view table, const std::string& fileName, std::string& source, std::string& error);

constexpr int IMPORT_GROUP_RUN = 10;
