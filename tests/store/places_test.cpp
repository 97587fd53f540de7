/*
 * Tests the place functions against the shipped book module: ParsePlace reads Hebrew or English
 * references into a Place, FormatPlace writes them back in Hebrew, and ChapterOfArticle and
 * PlaceArticle map between places and article numbers. A Place holds the book index, the chapter,
 * the first and last verse (0 for a whole chapter) and, for a chapter range, a last chapter.
 * Limits come from the book data, so bad cases are judged against real counts.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/text_encoding.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/places.h"

namespace {

// Book indexes, in the order their chapters are numbered as articles.
constexpr uint16_t PSALMS = 0;
constexpr uint16_t PROVERBS = 1;
constexpr uint16_t ECCLESIASTES = 2;
constexpr uint16_t SONG_OF_SONGS = 3;

class PlacesTest : public testing::Test {
protected:
    // The verses are counted in the book the program ships.
    void SetUp() override { appState.instance = &BOOK_MODULE; }
};

struct GoodCase {
    const char16_t* typed;
    Place place;
};

TEST_F(PlacesTest, ReadsWhatPeopleType)
{
    // Book names match in Hebrew or English, whole or abbreviated, in any letter case and with an
    // optional period. Numerals may carry geresh, gershayim or ASCII quotes, and a colon or a
    // space splits chapter from verse, with spaces around allowed. A bare number is a psalm, and a
    // book alone opens chapter 1. יה and יו read as 15 and 16 though they are not written that
    // way. A range from a chapter to itself reads as that one chapter.
    const GoodCase cases[] = {
        {u"תהלים קיט צז", {PSALMS, 119, 97, 97}},
        {u"תהלים קי״ט:צ״ז", {PSALMS, 119, 97, 97}},
        {u"תהלים קי\"ט:צ\"ז", {PSALMS, 119, 97, 97}},
        {u"תהלים קיט : צז", {PSALMS, 119, 97, 97}},
        {u"תהלים כג:ב", {PSALMS, 23, 2, 2}},
        {u"תהילים ג׳", {PSALMS, 3, 0, 0}},
        {u"תהלים ג'", {PSALMS, 3, 0, 0}},
        {u"משלי ג ה", {PROVERBS, 3, 5, 5}},
        {u"משלי ג", {PROVERBS, 3, 0, 0}},
        {u"קהלת", {ECCLESIASTES, 1, 0, 0}},
        {u"שיר השירים ב:ד", {SONG_OF_SONGS, 2, 4, 4}},
        {u"תהלים ט״ו", {PSALMS, 15, 0, 0}},
        {u"תהלים טו", {PSALMS, 15, 0, 0}},
        {u"תהלים ט״ז", {PSALMS, 16, 0, 0}},
        {u"תהלים טז", {PSALMS, 16, 0, 0}},
        {u"תהלים יה", {PSALMS, 15, 0, 0}},
        {u"תהלים יו", {PSALMS, 16, 0, 0}},
        {u"תהלים קיט:קטו", {PSALMS, 119, 115, 115}},
        {u"תהלים קיט:קיו", {PSALMS, 119, 116, 116}},
        {u"Psalm 119:97", {PSALMS, 119, 97, 97}},
        {u"Psalms 119:97", {PSALMS, 119, 97, 97}},
        {u"Ps 119:97", {PSALMS, 119, 97, 97}},
        {u"ps. 119:97", {PSALMS, 119, 97, 97}},
        {u"PSALMS 119 : 97", {PSALMS, 119, 97, 97}},
        {u"Prov 3:5", {PROVERBS, 3, 5, 5}},
        {u"Proverbs 3", {PROVERBS, 3, 0, 0}},
        {u"Eccl 2", {ECCLESIASTES, 2, 0, 0}},
        {u"Ecclesiastes 2", {ECCLESIASTES, 2, 0, 0}},
        {u"Qoh 2", {ECCLESIASTES, 2, 0, 0}},
        {u"Song 2:4", {SONG_OF_SONGS, 2, 4, 4}},
        {u"Song of Songs 2:4", {SONG_OF_SONGS, 2, 4, 4}},
        {u"song of songs 2:4", {SONG_OF_SONGS, 2, 4, 4}},
        {u"Cant 2:4", {SONG_OF_SONGS, 2, 4, 4}},
        {u"119", {PSALMS, 119, 0, 0}},
        {u"119:97", {PSALMS, 119, 97, 97}},
        {u"119 97", {PSALMS, 119, 97, 97}},
        {u"  119:97  ", {PSALMS, 119, 97, 97}},
        {u"23:1-3", {PSALMS, 23, 1, 3}},
        {u"תהלים כג:א-ג", {PSALMS, 23, 1, 3}},
        {u"Ps 23:1-3", {PSALMS, 23, 1, 3}},
        {u"Ps 23:1 - 3", {PSALMS, 23, 1, 3}},
        {u"Ps 119:176", {PSALMS, 119, 176, 176}},
        {u"Prov 31:31", {PROVERBS, 31, 31, 31}},
        {u"תהלים כג-כד", {PSALMS, 23, 0, 0, 24}},
        {u"Ps 23 - 24", {PSALMS, 23, 0, 0, 24}},
        {u"23-24", {PSALMS, 23, 0, 0, 24}},
        {u"משלי ל–לא", {PROVERBS, 30, 0, 0, 31}},
        {u"תהלים כג-כג", {PSALMS, 23, 0, 0}},
    };
    for (const GoodCase& c : cases) {
        Place place{};
        std::u16string error;
        EXPECT_TRUE(ParsePlace(c.typed, &place, &error)) << Utf16ToUtf8(c.typed) << ": " << Utf16ToUtf8(error);
        EXPECT_EQ(place, c.place) << Utf16ToUtf8(c.typed);
    }
}

struct BadCase {
    const char16_t* typed;
    const char16_t* error;
};

TEST_F(PlacesTest, SaysWhatItDidNotUnderstand)
{
    // An unknown book echoes the typed word. A limit is reported with the Hebrew book name and the
    // real count: Proverbs has 31 chapters and Psalm 23 has 6 verses. Anything else that does not
    // fit echoes the whole input, including ranges that mix chapter and verse, numerals with
    // letters out of order or repeated, and 1234. Ps 149-151 is judged by its chapter count, not
    // its form.
    const BadCase cases[] = {
        {u"Genesis 1:1", u"unknown book: Genesis"},
        {u"בראשית א:א", u"unknown book: בראשית"},
        {u"Psalmist 3", u"unknown book: Psalmist"},
        {u"משלי לב", u"משלי has 31 chapters"},
        {u"Prov 32:1", u"משלי has 31 chapters"},
        {u"151", u"תהלים has 150 chapters"},
        {u"0", u"תהלים has 150 chapters"},
        {u"Song 9", u"שיר השירים has 8 chapters"},
        {u"משלי ג:לו", u"משלי ג has 35 verses"},
        {u"Ps 23:7", u"תהלים כג has 6 verses"},
        {u"Ps 23:0", u"תהלים כג has 6 verses"},
        {u"Ps 23:5-9", u"תהלים כג has 6 verses"},
        {u"Ps 23:3-1", u"the range ends before it starts: Ps 23:3-1"},
        {u"", u"no place given"},
        {u"   ", u"no place given"},
        {u"Ps 23:", u"cannot read the place: Ps 23:"},
        {u"Ps 23::1", u"cannot read the place: Ps 23::1"},
        {u"Ps 23:1-", u"cannot read the place: Ps 23:1-"},
        {u"Ps 23:1 2", u"cannot read the place: Ps 23:1 2"},
        {u"Ps x", u"cannot read the place: Ps x"},
        {u"תהלים בא", u"cannot read the place: תהלים בא"},
        {u"תהלים יי", u"cannot read the place: תהלים יי"},
        {u"תהלים ים", u"cannot read the place: תהלים ים"},
        {u"119:97:1", u"cannot read the place: 119:97:1"},
        {u"1234", u"cannot read the place: 1234"},
        {u"Ps 24-23", u"the range ends before it starts: Ps 24-23"},
        {u"Ps 149-151", u"תהלים has 150 chapters"},
        {u"Ps 23-", u"cannot read the place: Ps 23-"},
        {u"Ps 23-24:1", u"cannot read the place: Ps 23-24:1"},
        {u"Ps 23:1-24:2", u"cannot read the place: Ps 23:1-24:2"},
    };
    for (const BadCase& c : cases) {
        // Seeded with a real place, so a write by a failing call would show as a change.
        Place place{PROVERBS, 7, 7, 7};
        std::u16string error;
        EXPECT_FALSE(ParsePlace(c.typed, &place, &error)) << Utf16ToUtf8(c.typed);
        EXPECT_EQ(Utf16ToUtf8(error), Utf16ToUtf8(c.error)) << Utf16ToUtf8(c.typed);
        EXPECT_EQ(place, (Place{PROVERBS, 7, 7, 7})) << "a failed read leaves the place alone";
    }
}

TEST_F(PlacesTest, WritesEveryBookAsItsIndexNamesIt)
{
    const GoodCase cases[] = {
        {u"תהלים א:א", {PSALMS, 1, 1, 1}},
        {u"תהלים טו", {PSALMS, 15, 0, 0}},
        {u"תהלים טז:יא", {PSALMS, 16, 11, 11}},
        {u"תהלים יח:טו-טז", {PSALMS, 18, 15, 16}},
        {u"תהלים קיט:קטו-קטז", {PSALMS, 119, 115, 116}},
        {u"תהלים קנ", {PSALMS, 150, 0, 0}},
        {u"משלי טו:טז", {PROVERBS, 15, 16, 16}},
        {u"משלי טז", {PROVERBS, 16, 0, 0}},
        {u"קהלת א:טו", {ECCLESIASTES, 1, 15, 15}},
        {u"קהלת יב:א-יד", {ECCLESIASTES, 12, 1, 14}},
        {u"שיר השירים ב:טז", {SONG_OF_SONGS, 2, 16, 16}},
        {u"שיר השירים ח", {SONG_OF_SONGS, 8, 0, 0}},
        {u"תהלים כג:א-ג", {PSALMS, 23, 1, 3}},
        {u"תהלים כג-כד", {PSALMS, 23, 0, 0, 24}},
        {u"שיר השירים א-ח", {SONG_OF_SONGS, 1, 0, 0, 8}},
    };
    for (const GoodCase& c : cases) {
        // Written places use the Hebrew name, numerals without marks, a colon before the verse and
        // a hyphen for ranges.
        EXPECT_EQ(Utf16ToUtf8(FormatPlace(c.place)), Utf16ToUtf8(c.typed));
        // What is written reads back as the same place.
        Place read{};
        std::u16string error;
        EXPECT_TRUE(ParsePlace(FormatPlace(c.place), &read, &error)) << Utf16ToUtf8(error);
        EXPECT_EQ(read, c.place) << Utf16ToUtf8(c.typed);
    }
}

TEST_F(PlacesTest, ChaptersAreTheArticlesInBookOrder)
{
    uint16_t expected = 1;
    // Articles are numbered from 1 straight through the books, so Proverbs 1 follows Psalms 150 as
    // article 151; each chapter is checked both ways.
    for (uint16_t book = 0; book < Books().size(); ++book) {
        for (uint16_t chapter = 1; chapter <= Books()[book].chapterCount; ++chapter, ++expected) {
            Place place{};
            ASSERT_TRUE(ChapterOfArticle(expected, &place));
            EXPECT_EQ(place, (Place{book, chapter, 0, 0}));
            EXPECT_EQ(PlaceArticle(place), expected);
        }
    }
    EXPECT_EQ(expected - 1, ARTICLE_COUNT);
    Place untouched{};
    // Article 0 and the one past the last have no chapter.
    EXPECT_FALSE(ChapterOfArticle(0, &untouched));
    EXPECT_FALSE(ChapterOfArticle(ARTICLE_COUNT + 1, &untouched));
}

} // namespace
