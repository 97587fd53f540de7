/*
 * Builds the decompressed index text as a series of records, followed by a final record of zeros.
 * Each record is an id, flags, a level and a zero-ended letter-code text in display order.
 */
#include "tools/book/index_text.h"

#include "store/records.h"
#include "tools/book/display_order.h"
#include "store/hebrew_numerals.h"
#include "tools/book/letter_code_encoding.h"

namespace {

constexpr int ZERO_RECORD_SIZE = 5; // id, flags, level, empty text
constexpr uint16_t LOW_BYTE_MASK = 0xFF;
constexpr std::u16string_view CHAPTERS_WORD = u"פרקים";

bool AppendIndexRecord(uint16_t id, uint8_t flags, uint8_t level, std::u16string_view readingText,
                       std::vector<uint8_t>& text)
{
    std::vector<uint8_t> code;
    // The text is reversed into screen order before encoding, and nothing is appended when some
    // unit has no code.
    if (!AppendLetterCode(ReverseForDisplay(readingText), code)) {
        return false;
    }
    // The id goes low byte first, unlike the container's big-endian fields.
    text.push_back(static_cast<uint8_t>(id & LOW_BYTE_MASK));
    text.push_back(static_cast<uint8_t>(id >> 8));
    text.push_back(flags);
    text.push_back(level);
    text.insert(text.end(), code.begin(), code.end());
    text.push_back(0);
    return true;
}

// "ספר ראשון (א-מא)" for a part, "פרקים א-ט" for a plain group.
std::u16string GroupText(const SourceGroup& group)
{
    std::u16string range = HebrewNumeral(group.firstChapter) + u'-' + HebrewNumeral(group.lastChapter);
    if (group.isPart) {
        return group.title + u" (" + range + u')';
    }
    return std::u16string(CHAPTERS_WORD) + u' ' + range;
}

} // namespace

bool BuildIndexText(const BookSource& source, std::vector<uint8_t>& text)
{
    text.clear();
    int groupCount = 0;
    for (const SourceBook& book : source.books) {
        groupCount += 1 + static_cast<int>(book.groups.size());
    }
    // Group ids count down from the number of groups. One book with five groups gives the book 6
    // and its groups 5 to 1.
    int groupNumber = groupCount;
    int article = 0;
    for (const SourceBook& book : source.books) {
        if (!AppendIndexRecord(INDEX_ID_GROUP | groupNumber--, INDEX_TOP_GROUP_FLAGS, INDEX_LEVEL_BOOK, book.name, text)) {
            return false;
        }
        for (const SourceGroup& group : book.groups) {
            if (!AppendIndexRecord(INDEX_ID_GROUP | groupNumber--, INDEX_ENTRY_FLAGS, INDEX_LEVEL_GROUP, GroupText(group),
                                   text)) {
                return false;
            }
            // Chapters are taken from the groups, which FinishBook makes cover each book's
            // chapters exactly once, so article numbers run 1, 2, 3 across all books.
            for (int chapter = group.firstChapter; chapter <= group.lastChapter; ++chapter) {
                ++article;
                if (!AppendIndexRecord(INDEX_ID_LINK | article, INDEX_ENTRY_FLAGS, INDEX_LEVEL_CHAPTER,
                                       book.name + u' ' + HebrewNumeral(chapter), text)) {
                    return false;
                }
            }
        }
    }
    text.insert(text.end(), ZERO_RECORD_SIZE, 0);
    return true;
}
