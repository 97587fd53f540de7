#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Places in the book: a chapter, one of its verses, or a run of its verses. Every feature that
// names a place reads it with ParsePlace and writes it with FormatPlace, so that what the
// program shows can always be typed back.
//
// Written form: the book's name as the index shows it, a space, the chapter in Hebrew numerals,
// a colon and the verse in the same numerals ("תהלים כג:ב"); a run "תהלים כג:א-ג"; a whole
// chapter "משלי ג"; a run of whole chapters "תהלים כג-כד".

struct BookInfo {
    const char16_t* name; // as the index and the headings name it
    uint16_t chapterCount;
    uint16_t firstArticle; // the article of chapter 1; the chapters follow in order
};

// The books in the book's order; their chapters are articles 1 to ARTICLE_COUNT.
std::span<const BookInfo> Books();

// firstVerse and lastVerse are 0 for a whole chapter; otherwise 1 <= firstVerse <= lastVerse,
// equal for a single verse. lastChapter is 0 for one chapter; above `chapter` it makes the place
// the whole chapters `chapter` to `lastChapter` of the book (the verses then are 0).
struct Place {
    uint16_t book; // index into Books()
    uint16_t chapter;
    uint16_t firstVerse;
    uint16_t lastVerse;
    uint16_t lastChapter = 0;

    bool operator==(const Place&) const = default;
};

// The article that holds the place's (first) chapter.
uint16_t PlaceArticle(const Place& place);

// The whole chapter that `article` (1 to ARTICLE_COUNT) holds; false for any other number.
bool ChapterOfArticle(uint16_t article, Place* place);

// The verses of an article of the embedded book (appState.instance), 0 when it cannot be loaded.
int ArticleVerseCount(uint16_t article);

// "תהלים כג:ב", "תהלים כג:א-ג", "משלי ג", "תהלים כג-כד".
std::u16string FormatPlace(const Place& place);

// Reads what people type: the book in Hebrew (the plene "תהילים" too) or English ("Ps", "Prov",
// "Eccl", "Qoh", "Song", "Cant" and the full names, in any case), or no book at all for Psalms;
// then the chapter, and optionally a verse or a run of verses, in Hebrew numerals (with or
// without geresh and gershayim, ASCII ' and " too; "יה" and "יו" for 15 and 16) or digits,
// separated by a colon or spaces, or a run of chapters ("כג-כד", "23-24"). A book alone means its first chapter. Verses are checked
// against the chapter's text through `verseCount` (the number of verses of an article, as
// ArticleVerseCount answers it). On failure `error` gets a plain sentence in the interface's
// language (FormatText: "unknown book: X", "משלי has 31 chapters") and `place` is left alone.
using VerseCounter = int (*)(uint16_t article);
bool ParsePlace(std::u16string_view text, Place* place, std::u16string* error,
                VerseCounter verseCount = ArticleVerseCount);
