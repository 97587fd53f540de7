#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/book/book_source.h"

// The decompressed form of one chapter's article: a heading record ("פרק" and the chapter's
// numeral), a record naming the book (and its part, if any), one record a verse opening with
// the verse's numeral, and a whole zero record. Texts are in display order.
// Returns false when some text has no letter code (the parser lets none through).
bool BuildArticleText(const SourceBook& book, const SourceChapter& chapter, std::vector<uint8_t>& text);

// Appends one record with `readingText` turned into display order and letter code.
// Returns false, appending nothing, when some character has no letter code.
bool AppendParagraphRecord(uint8_t flags, std::u16string_view readingText, std::vector<uint8_t>& text);
