/*
 * Checks the psalm-reading schedule and the jumps to a psalm verse. The first two tests call
 * PortionOfDay alone; they check that the portions of a month cover every psalm once, and what
 * each day maps to, including days and month lengths out of range. The fixture tests load the
 * Psalm 119 article. They check that verse records are found by their own numbers, that
 * ShowPsalmVerse scrolls the verse's first line to the top row and repaints, and that
 * GoToPsalmVerse first loads the psalm the place needs. Each fixture test reads and changes the
 * shared appState and the fixture window.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "index/daily_psalms.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "store/records.h"
#include "store/verses.h"
#include "tests/support/reader_fixture.h"

namespace {

constexpr int LONG_MONTH = 30;
constexpr int SHORT_MONTH = 29;
constexpr uint16_t PSALM_119 = 119;

// A portion is half-open: it holds its first place but not its end, so the next portion can begin
// exactly at this one's end.
bool Holds(const PsalmPortion& portion, PsalmVerse place) { return portion.first <= place && place < portion.end; }

// Formats a place as psalm and verse, such as "119:97", for failure messages.
std::string Describe(PsalmVerse place) { return std::to_string(place.psalm) + ":" + std::to_string(place.verse); }

// Letter-code text as Hebrew letters, reversed from display order into reading order.
std::u16string ReadingOrder(const uint8_t* text, size_t length)
{
    std::u16string letters;
    // Runs from the last stored byte to the first, so stored byte b2 becomes the first character,
    // then b1, then b0. Letter-code bytes are shifted into the Unicode letter range, and other
    // bytes such as spaces pass through unchanged.
    for (size_t i = length; i > 0; --i) {
        uint8_t byte = text[i - 1];
        bool letter = byte >= LETTER_CODE_FIRST && byte <= LETTER_CODE_LAST;
        letters += letter ? static_cast<char16_t>(FONT_ASCII_BASE_UNICODE + byte - LETTER_CODE_FIRST) : byte;
    }
    return letters;
}

TEST(DailyPsalmsTest, TheMonthReadsEveryPsalmOnce)
{
    // Every psalm's beginning, and the place where Psalm 119 is split, in exactly one portion.
    auto daysHolding = [](PsalmVerse place) {
        // Counts the days of a 30-day month whose portion holds the place; a correct schedule
        // gives exactly 1 for each place checked.
        int days = 0;
        for (int day = 1; day <= LONG_MONTH; ++day) {
            days += Holds(PortionOfDay(day, LONG_MONTH), place) ? 1 : 0;
        }
        return days;
    };
    for (uint16_t psalm = 1; psalm <= PSALM_COUNT; ++psalm) {
        EXPECT_EQ(daysHolding({psalm, 1}), 1) << "Psalm " << psalm;
    }
    // 119:96 and 119:97 sit on either side of the split inside Psalm 119, so each must be held
    // once, not twice and not missed.
    EXPECT_EQ(daysHolding({PSALM_119, 96}), 1);
    EXPECT_EQ(daysHolding({PSALM_119, 97}), 1);
    // No portion holds the first verse past the last psalm, so the last portion's end is at or
    // before that place.
    EXPECT_EQ(daysHolding({PSALM_COUNT + 1, 1}), 0);
    // Each portion ends where the next begins: no gap, no overlap.
    EXPECT_EQ(PortionOfDay(1, LONG_MONTH).first, (PsalmVerse{1, 1}));
    // Stops one day short because each day is compared with the following day.
    for (int day = 1; day < LONG_MONTH; ++day) {
        PsalmPortion portion = PortionOfDay(day, LONG_MONTH);
        // A portion whose first place is not before its end would be empty and would read nothing
        // that day.
        EXPECT_TRUE(portion.first < portion.end) << "day " << day;
        EXPECT_EQ(portion.end, PortionOfDay(day + 1, LONG_MONTH).first) << "day " << day;
    }
    EXPECT_EQ(PortionOfDay(LONG_MONTH, LONG_MONTH).end, PAST_THE_PSALMS);
}

TEST(DailyPsalmsTest, PortionsByDayAndMonthLength)
{
    // One expectation per case: the portion of `day` in a month of `monthLength` days, given as
    // its first place and its end.
    struct Case {
        int day;
        int monthLength;
        PsalmVerse first;
        PsalmVerse end;
    };
    // Days out of range are clamped: day 0 gives day 1, and day 31 of 30 gives day 30. Month
    // lengths are clamped too: 28 acts as 29, so day 29 still reaches PAST_THE_PSALMS, and 31 acts
    // as 30.
    const Case cases[] = {
        {1, LONG_MONTH, {1, 1}, {10, 1}},
        {24, LONG_MONTH, {113, 1}, {119, 1}},
        {25, LONG_MONTH, {119, 1}, {119, 97}},
        {26, LONG_MONTH, {119, 97}, {120, 1}},
        {29, LONG_MONTH, {140, 1}, {145, 1}},
        {30, LONG_MONTH, {145, 1}, PAST_THE_PSALMS},
        // The last day of a short month reads days 29 and 30.
        {29, SHORT_MONTH, {140, 1}, PAST_THE_PSALMS},
        {28, SHORT_MONTH, {135, 1}, {140, 1}},
        // Out of range: brought inside the month.
        {30, SHORT_MONTH, {140, 1}, PAST_THE_PSALMS},
        {31, LONG_MONTH, {145, 1}, PAST_THE_PSALMS},
        {0, LONG_MONTH, {1, 1}, {10, 1}},
        {29, 28, {140, 1}, PAST_THE_PSALMS},
        {30, 31, {145, 1}, PAST_THE_PSALMS},
    };
    for (const Case& c : cases) {
        PsalmPortion portion = PortionOfDay(c.day, c.monthLength);
        // The message prints the place actually returned, so a failing case shows where the
        // portion landed.
        EXPECT_EQ(portion.first, c.first) << "day " << c.day << " of " << c.monthLength << ": " << Describe(portion.first);
        EXPECT_EQ(portion.end, c.end) << "day " << c.day << " of " << c.monthLength << ": " << Describe(portion.end);
    }
}

using DailyPsalmsBookTest = ReaderFixture;

TEST_F(DailyPsalmsBookTest, VersesAreFoundByTheBooksOwnNumbers)
{
    // Each verse opens with its number in Hebrew letters, in reading order.
    uint8_t* text = LoadArticle(PsalmArticle(PSALM_119), nullptr);
    // LoadArticle returns a buffer that the test frees at its end.
    ASSERT_NE(text, nullptr);
    struct Case {
        int verse;
        std::u16string label;
    };
    // The cases are the first verse, both sides of the split at 96 and 97, and the last verse,
    // 176. Each label is the verse number in letters followed by a space.
    for (const Case& c : {Case{1, u"א "}, Case{96, u"צו "}, Case{97, u"צז "}, Case{176, u"קעו "}}) {
        const uint8_t* record = FindVerseRecord(text, c.verse);
        ASSERT_NE(record, nullptr) << c.verse;
        const uint8_t* verseText = ParagraphText(record);
        // Paragraph text ends at a NUL, so strlen gives its stored length, one byte per character.
        std::u16string reading = ReadingOrder(verseText, std::strlen(reinterpret_cast<const char*>(verseText)));
        EXPECT_TRUE(reading.starts_with(c.label)) << "verse " << c.verse;
        // ReadingOrder turns stored byte length-1 into reading character 0. The offset
        // ReadingStartOffset returns must therefore land on the verse's last stored byte, where
        // reading begins.
        EXPECT_EQ(text[ReadingStartOffset(text, record)], verseText[reading.size() - 1]);
    }
    // 177 is one past the last verse, so the lookup finds no record.
    EXPECT_EQ(FindVerseRecord(text, 177), nullptr);
    std::free(text);
}

TEST_F(DailyPsalmsBookTest, AVerseInsideThePsalmIsShownOnTheTopRow)
{
    Show(PsalmArticle(PSALM_119));
    // Clears the recorded drawing and scroll calls left by Show, so only what ShowPsalmVerse does
    // is checked.
    window.dc.Clear();
    window.scrollCalls.clear();
    ASSERT_EQ(ShowPsalmVerse(&window, {PSALM_119, 97}), 0);
    ArticleView* view = appState.view;
    // A topLine strictly between 0 and lastTopLine shows the row was set from the verse itself and
    // was not clamped to either end.
    ASSERT_GT(view->topLine, 0);
    ASSERT_LT(view->topLine, view->lastTopLine) << "the verse is well inside the psalm, not pulled back";
    ASSERT_FALSE(window.scrollCalls.empty());
    // The scroll bar must be moved to the same row the view now shows.
    EXPECT_EQ(window.scrollCalls.back().info.position, view->topLine);

    // The page was painted again, with the verse's first line at its top.
    const auto& runs = window.dc.textRuns;
    ASSERT_FALSE(runs.empty());
    // The run with the smallest y is the top row of the page.
    auto top = std::min_element(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    // The run holds stored order, so reversing it gives reading order for the label check.
    std::u16string reading(top->text.rbegin(), top->text.rend());
    EXPECT_TRUE(reading.starts_with(u"צז ")) << "the top row is not verse 97's first";
}

TEST_F(DailyPsalmsBookTest, GoingToAVerseLoadsItsPsalmFirst)
{
    Show(PsalmArticle(PSALM_119));
    ASSERT_EQ(ShowPsalmVerse(&window, {PSALM_119, 97}), 0);
    // Records the row for verse 97 while the psalm is already shown, as the row GoToPsalmVerse
    // must reach.
    const uint16_t verseRow = appState.view->topLine;

    // Shows article 1 first, so GoToPsalmVerse has to load the psalm's article before it finds the
    // verse.
    Show(1);
    ASSERT_EQ(GoToPsalmVerse(&window, {PSALM_119, 97}), 0);
    EXPECT_EQ(appState.currentArticle, PsalmArticle(PSALM_119));
    EXPECT_EQ(appState.view->topLine, verseRow);
}

TEST_F(DailyPsalmsBookTest, APortionFromAPsalmsBeginningOpensAtItsHeading)
{
    Show(PsalmArticle(PSALM_119));
    // Starts away from the top, so landing on row 0 shows the view was reset to the heading.
    appState.view->topLine = 30;
    ASSERT_EQ(GoToPsalmVerse(&window, {PSALM_119, 1}), 0);
    EXPECT_EQ(appState.view->topLine, 0);
    // A psalm that is not shown is loaded and still opens at row 0.
    ASSERT_EQ(GoToPsalmVerse(&window, {140, 1}), 0);
    EXPECT_EQ(appState.currentArticle, PsalmArticle(140));
    EXPECT_EQ(appState.view->topLine, 0);
}

TEST_F(DailyPsalmsBookTest, AVerseThePsalmLacksLeavesTheRowAlone)
{
    Show(PsalmArticle(PSALM_119));
    appState.view->topLine = 12;
    // A verse the psalm lacks returns 1 and leaves the preset row 12 untouched.
    EXPECT_EQ(ShowPsalmVerse(&window, {PSALM_119, 177}), 1);
    EXPECT_EQ(appState.view->topLine, 12);
    ArticleView* view = appState.view;
    // With no view there is nothing to scroll, so the call returns 1. The view is put back so
    // later code sees it again.
    appState.view = nullptr;
    EXPECT_EQ(ShowPsalmVerse(&window, {PSALM_119, 97}), 1);
    appState.view = view;
}

} // namespace
