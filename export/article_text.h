#pragma once

#include <cstddef>
#include <cstdint>

#include "store/letter_code.h"

// An article as UTF-16 text: one line a paragraph in the letter mapping and order it is asked
// for, each ended by CR LF, and by another CR LF where a blank row follows; a rule becomes a
// line of hyphens.

// ArticleToText results.
constexpr int ARTICLE_TEXT_DONE = 0;
constexpr int ARTICLE_TEXT_FAILED = 1; // the text did not fit its buffer, or could not be converted

// Statistics of an article's records for sizing its text. Returns the number of records plus the
// number of them followed by a blank row; the out-values are 1.5 times the bytes up to the
// ending flags byte (truncated), the hyphens of pixel rules, the hyphens of percentage rules and
// the indent spaces of text records.
int MeasureArticle(const uint8_t* text, size_t* bytesAndHalf, size_t* pixelRuleHyphens, size_t* percentRuleHyphens,
                   size_t* indentSpaces);

// A buffer from CheckedAlloc large enough for ArticleToText of the article; its size in bytes
// goes to `size`. Null when memory ran out (the exit sequence has started).
char16_t* AllocateTextBuffer(const uint8_t* text, size_t* size);

// Writes the article's text in `mapping` and a terminating 0 unit into `start`, a buffer of
// `size` bytes.
// ARTICLE_TEXT_DONE, or ARTICLE_TEXT_FAILED: nothing was written beyond the buffer and, when it
// was too small, the message "(obuf > (start + size))" was shown.
int ArticleToText(const uint8_t* text, char16_t* start, size_t size, LetterMapping mapping);

// The number of hyphens of a rule record's line: none for length code 0, the code for a pixel
// length, twice the percentage steps for a length in percent of the page.
size_t RuleLineLength(uint8_t parameter);

// Writes the rule record's hyphens at `obuf`; returns the position after them.
char16_t* WriteRuleLine(const uint8_t* record, char16_t* obuf);
