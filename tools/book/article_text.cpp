/*
 * Encodes one chapter as a sequence of paragraph records and closes it with an all-zero record.
 * Each record is a flag byte, a parameter byte, the reading text reversed into display order and
 * converted to letter code, and a terminating zero byte.
 */
#include "tools/book/article_text.h"

#include "store/records.h"
#include "tools/book/display_order.h"
#include "store/hebrew_numerals.h"
#include "tools/book/letter_code_encoding.h"

namespace {

constexpr uint8_t NO_INDENT_NO_LABEL = 0;
constexpr int ZERO_RECORD_SIZE = 3; // flags, parameter, empty text
constexpr std::u16string_view CHAPTER_WORD = u"פרק";

} // namespace

bool AppendParagraphRecord(uint8_t flags, std::u16string_view readingText, std::vector<uint8_t>& text)
{
    std::vector<uint8_t> code;
    // Converts into a scratch buffer first, so a character with no letter code leaves `text`
    // unchanged.
    if (!AppendLetterCode(ReverseForDisplay(readingText), code)) {
        return false;
    }
    text.push_back(flags);
    // A parameter byte of 0 means the record has no indent and no label.
    text.push_back(NO_INDENT_NO_LABEL);
    text.insert(text.end(), code.begin(), code.end());
    text.push_back(0);
    return true;
}

bool BuildArticleText(const SourceBook& book, const SourceChapter& chapter, std::vector<uint8_t>& text)
{
    text.clear();
    std::u16string heading = std::u16string(CHAPTER_WORD) + u' ' + HebrewNumeral(chapter.number);
    std::u16string bookLine = book.name;
    const SourceGroup* group = FindGroup(book, chapter.number);
    // The group's title is added to the book line only when the chapter's group is a part.
    if (group != nullptr && group->isPart) {
        bookLine += u' ' + group->title;
    }
    if (!AppendParagraphRecord(HEADING_FLAGS, heading, text) || !AppendParagraphRecord(SUBHEADING_FLAGS, bookLine, text)) {
        return false;
    }
    for (const SourceVerse& verse : chapter.verses) {
        // Each verse begins with its numeral and a space in reading order, and the whole string is
        // then reversed.
        if (!AppendParagraphRecord(VERSE_FLAGS, HebrewNumeral(verse.number) + u' ' + verse.text, text)) {
            return false;
        }
    }
    // Three zero bytes form a record with flags 0, parameter 0 and empty text, which ends the
    // article.
    text.insert(text.end(), ZERO_RECORD_SIZE, 0);
    return true;
}
