/*
 * Checks verse lookup and the reading start of a paragraph against articles built in memory, not
 * loaded. Article lays out each record as its flags, a 0 parameter, its text and a closing 0, then
 * adds two more zeros. The first test looks verses up by number in an article that mixes verses
 * with a heading, a subheading, a rule and a left-to-right note. The second test places one record
 * after a heading and asks where reading begins in it, which depends on the record's direction.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/records.h"
#include "store/verses.h"

namespace {

// A record with only the rule bits set; in the psalm-like article it has an empty text, so its
// record is just its head and the closing 0.
constexpr uint8_t RULE_FLAGS = PARA_RULE_MASK;
constexpr uint8_t LEFT_TO_RIGHT_FLAGS = PARA_PLAIN;

struct Record {
    uint8_t flags;
    std::string text;
};

// An article's records as the loader returns them, ending with a zero record.
std::vector<uint8_t> Article(const std::vector<Record>& records)
{
    std::vector<uint8_t> bytes;
    for (const Record& record : records) {
        bytes.push_back(record.flags);
        // The parameter byte is always 0 in these articles.
        bytes.push_back(0);
        bytes.insert(bytes.end(), record.text.begin(), record.text.end());
        bytes.push_back(0);
    }
    // The zero flags byte and zero parameter of the ending record follow the last text's closing
    // 0.
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

// Right-to-left text is stored in display order: "b a" reads "a b".
const std::vector<Record> SHAPED_LIKE_A_PSALM = {
    {HEADING_FLAGS, "heading"},
    {SUBHEADING_FLAGS, "book"},
    {VERSE_FLAGS, "one a"},
    {RULE_FLAGS, ""},
    {VERSE_FLAGS, "two b"},
    {LEFT_TO_RIGHT_FLAGS, "a note"},
    {VERSE_FLAGS, "three c"},
};

TEST(VersesTest, VersesAreCountedAmongTheirOwnRecordsOnly)
{
    std::vector<uint8_t> article = Article(SHAPED_LIKE_A_PSALM);
    struct Case {
        int verse;
        const char* text; // null: no such verse
    };
    // Verses 1 to 3 are the three verse records in order, with the rule and the left-to-right note
    // between the second and third not counted; 4 is past the last verse, and 0 and -1 come before
    // the first, so all three give null.
    for (Case c : {Case{1, "one a"}, Case{2, "two b"}, Case{3, "three c"}, Case{4, nullptr}, Case{0, nullptr},
                   Case{-1, nullptr}}) {
        const uint8_t* record = FindVerseRecord(article.data(), c.verse);
        if (c.text == nullptr) {
            EXPECT_EQ(record, nullptr) << c.verse;
            continue;
        }
        ASSERT_NE(record, nullptr) << c.verse;
        // A record's first byte is its flags, so the lookup must land on a verse record and not on
        // a neighbouring one.
        EXPECT_EQ(record[0], VERSE_FLAGS);
        EXPECT_STREQ(reinterpret_cast<const char*>(ParagraphText(record)), c.text);
    }
    // An article of no records is just its two ending zeros, so even verse 1 is not found.
    std::vector<uint8_t> empty = Article({});
    EXPECT_EQ(FindVerseRecord(empty.data(), 1), nullptr);
}

TEST(VersesTest, ReadingStartsAtTheFirstLetterInReadingOrder)
{
    struct Case {
        uint8_t flags;
        std::string text;
        size_t expected; // within the text
    };
    // Expected offsets are counted from the text's first stored byte. For example, "two b" has
    // five bytes, and a verse reads from its stored end, so 'b' at index 4 comes first. Trailing
    // stored spaces are skipped the same way, and an all-space or empty text gives 0.
    const Case cases[] = {
        {VERSE_FLAGS, "two b", 4},           // right to left: the last stored letter
        {VERSE_FLAGS, "two b  ", 4},         // trailing spaces stored are leading ones read
        {LEFT_TO_RIGHT_FLAGS, "a note", 0},
        {LEFT_TO_RIGHT_FLAGS, "  a note", 2},
        {VERSE_FLAGS, "   ", 0},
        {LEFT_TO_RIGHT_FLAGS, "", 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> article = Article({{HEADING_FLAGS, "heading"}, {c.flags, c.text}});
        // The second record starts after the heading record's head, its seven letters and its
        // closing 0.
        const uint8_t* record = article.data() + PARAGRAPH_TEXT_OFFSET + std::string("heading").size() + 1;
        const size_t textStart = static_cast<size_t>(ParagraphText(record) - article.data());
        // ReadingStartOffset answers with an offset from the article's start, so the text's own
        // start is added to the expected value.
        EXPECT_EQ(ReadingStartOffset(article.data(), record), textStart + c.expected) << "\"" << c.text << "\"";
    }
}

} // namespace
