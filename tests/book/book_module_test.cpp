// The book as the program ships it: every resource of BOOK_MODULE, loaded the way the reader
// loads it.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "store/records.h"
#include "tests/support/app_state_guard.h"

namespace {

// The index is one more article resource, at the base plus INDEX_ARTICLE_NUMBER, so the same
// lookup finds articles and index.
constexpr uint16_t INDEX_RESOURCE_ID = ARTICLE_RESOURCE_BASE + INDEX_ARTICLE_NUMBER;
// An article's end record is its flags, its parameter and an empty text's NUL: three zero bytes.
constexpr size_t ARTICLE_ZERO_RECORD_SIZE = 3;
// The index's end record is its two id bytes, flags, level and NUL: five zero bytes.
constexpr size_t INDEX_ZERO_RECORD_SIZE = 5;
// The container head: bodyLength, the number twice (1 and 255 for the index), packedLength,
// textLength, all big-endian; then the stream.
constexpr size_t FIRST_NUMBER_OFFSET = 2;
constexpr size_t SECOND_NUMBER_OFFSET = 4;
constexpr size_t PACKED_LENGTH_OFFSET = 6;
constexpr size_t TEXT_LENGTH_OFFSET = 8;
// The stream follows the five 16-bit head fields, so packedLength must equal the resource size
// less 10.
constexpr size_t STREAM_OFFSET = 10;
// Articles repeat their own number in both head fields; the index carries these two fixed values
// instead.
constexpr uint16_t INDEX_FIRST_NUMBER = 1;
constexpr uint16_t INDEX_SECOND_NUMBER = 255;

// LoadArticle's buffers are owned through this deleter, which releases them with std::free rather
// than delete.
struct FreeDeleter {
    void operator()(uint8_t* buffer) const { std::free(buffer); }
};
using Buffer = std::unique_ptr<uint8_t, FreeDeleter>;

// Reads a head field high byte first: bytes 0x01 0x2C give 300.
uint16_t BigEndian16(const uint8_t* bytes) { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }

// What a PalmDoc stream does when walked token by token without its output: bytes taken and
// bytes it would produce. `complete` is false when a token is cut off by the stream's end.
struct StreamWalk {
    size_t consumed = 0;
    size_t produced = 0;
    bool complete = true;
};

// Counts token classes only, so a head can be checked without the loader: the walk must stop
// exactly at packedLength, with no cut-off token, having counted textLength output bytes.
StreamWalk WalkStream(std::span<const uint8_t> stream)
{
    constexpr uint8_t LITERAL_RUN_FIRST = 0x01;
    constexpr uint8_t LITERAL_RUN_LAST = 0x08;
    constexpr uint8_t BACK_REFERENCE_FIRST = 0x80;
    constexpr uint8_t SPACE_PAIR_FIRST = 0xC0;
    constexpr uint8_t LENGTH_MASK = 7;
    constexpr size_t MIN_LENGTH = 3;
    constexpr size_t SPACE_PAIR_LENGTH = 2;
    StreamWalk walk;
    while (walk.consumed < stream.size()) {
        const uint8_t b = stream[walk.consumed++];
        // A byte from 1 to 8 is a count of literal bytes that follow. A count that reaches past
        // the stream's end leaves the walk incomplete.
        if (b >= LITERAL_RUN_FIRST && b <= LITERAL_RUN_LAST) {
            if (walk.consumed + b > stream.size()) {
                walk.complete = false;
                break;
            }
            walk.consumed += b;
            walk.produced += b;
        } else if (b < BACK_REFERENCE_FIRST) {
            walk.produced += 1;
        } else if (b < SPACE_PAIR_FIRST) {
            // The second byte is missing when the first was the stream's last.
            if (walk.consumed == stream.size()) {
                walk.complete = false;
                break;
            }
            walk.produced += (stream[walk.consumed++] & LENGTH_MASK) + MIN_LENGTH;
        } else {
            walk.produced += SPACE_PAIR_LENGTH;
        }
    }
    return walk;
}

// Stored text in reading order, as the reader converts it with reversal on.
std::u16string ReadingText(const uint8_t* text)
{
    const int32_t length = static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(text)));
    char16_t* units = LetterCodeToUnicode(text, nullptr, length, {FONT_ASCII_BASE_UNICODE, true});
    // The string copies the converted units up to the first zero unit before the buffer is freed.
    std::u16string reading(units);
    std::free(units);
    return reading;
}

// Loads articles and reads raw resources from BOOK_MODULE, so a test can compare the loader's
// output with the resource it came from.
class ShippedBookTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The shared state is set to the shipped module, the Unicode font base and REVERSE_FLAG,
        // the settings LoadArticle and ReadingText run under.
        appState.instance = &BOOK_MODULE;
        appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
        appState.flags = REVERSE_FLAG;
    }

    // ASSERT cannot return from a function that has a value, so the failure is recorded with
    // EXPECT, and callers ASSERT on the null buffer themselves.
    static Buffer Load(int number)
    {
        int code = 0;
        Buffer buffer(LoadArticle(number, &code));
        EXPECT_NE(buffer, nullptr) << "article " << number << " fails with code " << code;
        return buffer;
    }

    // On a missing resource the failure is recorded and a static empty entry is returned, so
    // callers get a reference of size 0 instead of a null.
    static const ResourceEntry& Entry(uint16_t id)
    {
        const ResourceEntry* entry = FindResourceEntry(&BOOK_MODULE, id, RESOURCE_TYPE_RCDATA);
        EXPECT_NE(entry, nullptr) << "resource " << id;
        static const ResourceEntry NONE{};
        return entry != nullptr ? *entry : NONE;
    }

private:
    AppStateGuard appStateGuard_;
};

TEST_F(ShippedBookTest, HoldsExactlyTheArticlesAndTheIndex)
{
    // The module must hold the ARTICLE_COUNT articles and the index and nothing more. An article
    // number one past the last must not load, and the loader reports it with code 1.
    EXPECT_EQ(BOOK_MODULE.entries.size(), static_cast<size_t>(ARTICLE_COUNT + 1));
    int code = 0;
    EXPECT_EQ(LoadArticle(ARTICLE_COUNT + 1, &code), nullptr);
    EXPECT_EQ(code, 1);
}

TEST_F(ShippedBookTest, EveryStreamConsumesPackedLengthAndYieldsTextLength)
{
    std::vector<uint16_t> ids;
    for (int number = 1; number <= ARTICLE_COUNT; ++number) {
        ids.push_back(static_cast<uint16_t>(ARTICLE_RESOURCE_BASE + number));
    }
    // The index comes last, so every resource's head is checked against its own stream.
    ids.push_back(INDEX_RESOURCE_ID);
    for (uint16_t id : ids) {
        const ResourceEntry& entry = Entry(id);
        ASSERT_GT(entry.size, STREAM_OFFSET);
        const bool isIndex = id == INDEX_RESOURCE_ID;
        const uint16_t number = static_cast<uint16_t>(id - ARTICLE_RESOURCE_BASE);
        EXPECT_EQ(BigEndian16(entry.bytes), entry.size - CONTAINER_HEAD_SIZE) << id;
        EXPECT_EQ(BigEndian16(entry.bytes + FIRST_NUMBER_OFFSET), isIndex ? INDEX_FIRST_NUMBER : number) << id;
        EXPECT_EQ(BigEndian16(entry.bytes + SECOND_NUMBER_OFFSET), isIndex ? INDEX_SECOND_NUMBER : number) << id;
        const uint16_t packedLength = BigEndian16(entry.bytes + PACKED_LENGTH_OFFSET);
        const uint16_t textLength = BigEndian16(entry.bytes + TEXT_LENGTH_OFFSET);
        EXPECT_EQ(packedLength, entry.size - STREAM_OFFSET) << id;
        // Only packedLength bytes are walked. A stream that ends early shows as consumed below
        // packedLength, and a cut-off token as complete false.
        StreamWalk walk = WalkStream(std::span<const uint8_t>(entry.bytes + STREAM_OFFSET, packedLength));
        EXPECT_TRUE(walk.complete) << id;
        EXPECT_EQ(walk.consumed, packedLength) << id;
        EXPECT_EQ(walk.produced, textLength) << id;
    }
}

TEST_F(ShippedBookTest, EveryArticleIsAHeadingABookLineAndVerses)
{
    for (int number = 1; number <= ARTICLE_COUNT; ++number) {
        Buffer buffer = Load(number);
        ASSERT_NE(buffer, nullptr);
        // The head's textLength is the decompressed size, against which the end record's position
        // is checked below.
        const size_t textLength = BigEndian16(Entry(static_cast<uint16_t>(ARTICLE_RESOURCE_BASE + number)).bytes + TEXT_LENGTH_OFFSET);
        const uint8_t* record = buffer.get();
        std::vector<uint8_t> flags;
        while (record[0] != 0) {
            flags.push_back(record[0]);
            // Every shipped record's parameter byte is 0: no indent and no label.
            EXPECT_EQ(record[1], 0) << "article " << number;
            // No record has empty text, so a zero byte of text never shows up before the end
            // record.
            EXPECT_NE(ParagraphText(record)[0], 0) << "article " << number;
            record = NextParagraphRecord(record);
        }
        // At least a heading, a book line and one verse. Every record after the first two must be
        // a verse.
        ASSERT_GE(flags.size(), 3u) << "article " << number;
        EXPECT_EQ(flags[0], HEADING_FLAGS) << "article " << number;
        EXPECT_EQ(flags[1], SUBHEADING_FLAGS) << "article " << number;
        for (size_t i = 2; i < flags.size(); ++i) {
            EXPECT_EQ(flags[i], VERSE_FLAGS) << "article " << number << " record " << i;
        }
        // the records end in a whole zero record at the very end of the text
        EXPECT_EQ(static_cast<size_t>(record - buffer.get()), textLength - ARTICLE_ZERO_RECORD_SIZE) << number;
        // The loop stopped on a zero flags byte; the parameter and the empty text's NUL must also
        // be zero to complete the three bytes.
        EXPECT_EQ(record[1], 0);
        EXPECT_EQ(record[2], 0);
    }
}

// One article's first two records as read: the chapter heading and the line that names the book
// and, for Psalms, its part.
struct HeadingCase {
    int number;
    const char16_t* heading;
    const char16_t* bookLine;
};

class ShippedHeadingTest : public ShippedBookTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(ShippedHeadingTest, NamesChapterAndBookInReadingOrder)
{
    Buffer buffer = Load(GetParam().number);
    ASSERT_NE(buffer, nullptr);
    const uint8_t* heading = buffer.get();
    EXPECT_EQ(ReadingText(ParagraphText(heading)), GetParam().heading);
    EXPECT_EQ(ReadingText(ParagraphText(NextParagraphRecord(heading))), GetParam().bookLine);
}

// The cases sit at the edges of the books and the Psalms parts (41 and 42, 89 and 90, 150 and
// 151), so a chapter filed under the wrong book or part fails.
INSTANTIATE_TEST_SUITE_P(Articles, ShippedHeadingTest,
                         testing::Values(HeadingCase{1, u"פרק א", u"תהלים ספר ראשון"},
                                         HeadingCase{41, u"פרק מא", u"תהלים ספר ראשון"},
                                         HeadingCase{42, u"פרק מב", u"תהלים ספר שני"},
                                         HeadingCase{89, u"פרק פט", u"תהלים ספר שלישי"},
                                         HeadingCase{90, u"פרק צ", u"תהלים ספר רביעי"},
                                         HeadingCase{119, u"פרק קיט", u"תהלים ספר חמישי"},
                                         HeadingCase{150, u"פרק קנ", u"תהלים ספר חמישי"},
                                         HeadingCase{151, u"פרק א", u"משלי"},
                                         HeadingCase{181, u"פרק לא", u"משלי"},
                                         HeadingCase{182, u"פרק א", u"קהלת"},
                                         HeadingCase{201, u"פרק ח", u"שיר השירים"}),
                         [](const testing::TestParamInfo<HeadingCase>& info) {
                             // Names such as Article119 say which article failed, where the
                             // default numeric suffix would not.
                             return "Article" + std::to_string(info.param.number);
                         });

TEST_F(ShippedBookTest, VersesOpenWithTheirNumeral)
{
    // Psalm 119's 176 verses reach three-letter numerals. Verses 15 and 16 must open with טו and
    // טז, not יה and יו, and each numeral is followed by one space.
    Buffer buffer = Load(119);
    ASSERT_NE(buffer, nullptr);
    std::vector<std::u16string> verses;
    for (const uint8_t* record = buffer.get(); record[0] != 0; record = NextParagraphRecord(record)) {
        if (record[0] == VERSE_FLAGS) {
            verses.push_back(ReadingText(ParagraphText(record)));
        }
    }
    ASSERT_EQ(verses.size(), 176u);
    EXPECT_TRUE(verses[0].starts_with(u"א אשרי "));
    EXPECT_TRUE(verses[14].starts_with(u"טו "));
    EXPECT_TRUE(verses[15].starts_with(u"טז "));
    EXPECT_TRUE(verses[175].starts_with(u"קעו "));
}

// An index record's fields with its text already in reading order, kept so that later checks can
// look back at earlier records.
struct IndexRecordView {
    uint16_t id;
    uint8_t flags;
    uint8_t level;
    std::u16string text;
};

TEST_F(ShippedBookTest, IndexIsBooksGroupsAndOneLinkAChapterInOrder)
{
    Buffer buffer = Load(INDEX_ARTICLE_NUMBER);
    ASSERT_NE(buffer, nullptr);
    const size_t textLength = BigEndian16(Entry(INDEX_RESOURCE_ID).bytes + TEXT_LENGTH_OFFSET);
    std::vector<IndexRecordView> records;
    const uint8_t* record = buffer.get();
    // The index ends at a record whose flags byte is 0. Its id bytes come before the flags and its
    // level and NUL after, so the end record is the five zero bytes checked next.
    while (IndexRecordFlags(record) != 0) {
        records.push_back({IndexRecordId(record), IndexRecordFlags(record), IndexRecordLevel(record),
                           ReadingText(IndexRecordText(record))});
        record = NextIndexRecord(record);
    }
    EXPECT_EQ(static_cast<size_t>(record - buffer.get()), textLength - INDEX_ZERO_RECORD_SIZE);
    for (size_t i = 0; i < INDEX_ZERO_RECORD_SIZE; ++i) {
        EXPECT_EQ(record[i], 0) << i;
    }

    std::vector<std::u16string> books;
    std::vector<int> linksUnderPsalmsParts;
    // Links must name articles 1, 2, 3 … with no gap or repeat, and end one past ARTICLE_COUNT.
    int nextArticle = 1;
    // Group ids must strictly fall in file order. 0xFFFF is above any group id, whose 0x4000 bit
    // is clear, so the first group passes.
    uint16_t previousGroup = 0xFFFF;
    // Starting at 0 holds the first record to level 1 at most.
    uint8_t previousLevel = 0;
    for (const IndexRecordView& entry : records) {
        // a record never goes more than one level deeper than the one before it
        EXPECT_LE(entry.level, previousLevel + 1) << Utf16ToUtf8(entry.text);
        previousLevel = entry.level;
        if (IsIndexGroup(entry.id)) {
            EXPECT_EQ(entry.id & INDEX_ID_LINK, 0);
            EXPECT_LT(entry.id, previousGroup);
            previousGroup = entry.id;
            // Level 1 groups name the books. A level 2 group opens a new link count only while
            // Psalms, the first book, is the latest.
            if (entry.level == 1) {
                EXPECT_EQ(entry.flags, INDEX_TOP_GROUP_FLAGS);
                books.push_back(entry.text);
            } else {
                EXPECT_EQ(entry.level, 2);
                EXPECT_EQ(entry.flags, INDEX_ENTRY_FLAGS);
                if (books.size() == 1) {
                    linksUnderPsalmsParts.push_back(0);
                }
            }
        } else {
            ASSERT_TRUE(IsIndexLink(entry.id));
            EXPECT_EQ(IndexLinkArticle(entry.id), nextArticle++);
            EXPECT_EQ(entry.level, 3);
            EXPECT_EQ(entry.flags, INDEX_ENTRY_FLAGS);
            ASSERT_FALSE(books.empty());
            // Each link's text starts with its book's name and a space, as "תהלים א" does under
            // "תהלים".
            EXPECT_TRUE(entry.text.starts_with(books.back() + u' '));
            if (books.size() == 1) {
                ++linksUnderPsalmsParts.back();
            }
        }
    }
    EXPECT_EQ(nextArticle, ARTICLE_COUNT + 1);
    EXPECT_EQ(books, (std::vector<std::u16string>{u"תהלים", u"משלי", u"קהלת", u"שיר השירים"}));
    // The five Psalms parts hold 41, 31, 17, 17 and 44 chapters, which sum to 150, the last Psalms
    // article. Links under the other books are not counted.
    EXPECT_EQ(linksUnderPsalmsParts, (std::vector<int>{41, 31, 17, 17, 44}));
    // records[0] is the Psalms group, so records[1] is its first part, with its chapter range, and
    // records[2] is the first link.
    EXPECT_EQ(records[1].text, u"ספר ראשון (א-מא)");
    EXPECT_EQ(records[2].text, u"תהלים א");
}

} // namespace
