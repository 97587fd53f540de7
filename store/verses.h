#pragma once

#include <cstdint>

// Verses of the book's articles: every verse is one paragraph record with VERSE_FLAGS, in the
// order of its number, after the article's headings.

// The record of verse `verse` (1 for the first) of a decompressed article, or null when the
// article holds fewer verses or `verse` is below 1.
const uint8_t* FindVerseRecord(const uint8_t* article, int verse);

// Where the first character of a text record in reading order is stored, counted from the
// article's start: the first non-space byte of its text, or for right-to-left text (stored in
// display order) the last. The text's start when it holds nothing but spaces.
uint16_t ReadingStartOffset(const uint8_t* article, const uint8_t* record);

// How many verse records a decompressed article holds.
int CountVerses(const uint8_t* article);

// The verse (1 for the first) whose record's text holds `offset` of a decompressed article, ends
// included; 0 when the offset lies in no verse (a heading, a record's flags).
int VerseOfOffset(const uint8_t* article, uint16_t offset);
