#pragma once

#include <cstdint>
#include <vector>

#include "tools/book/book_source.h"

constexpr uint8_t INDEX_LEVEL_BOOK = 1;
constexpr uint8_t INDEX_LEVEL_GROUP = 2;
constexpr uint8_t INDEX_LEVEL_CHAPTER = 3;

// The decompressed index: for each book a top group, under it its groups, under each group a
// link to each of its chapters' articles (numbered through the whole source from 1), ending
// with a zero record. Group ids count down so that they decrease through the index.
// Returns false when some text has no letter code (the parser lets none through).
bool BuildIndexText(const BookSource& source, std::vector<uint8_t>& text);
