/*
 * Tests how today's date is found and turned into a psalm portion. ParseCivilDate accepts one text
 * form only, and TodaysCivilDate and TodaysPortion read the date from TODAY_VARIABLE and explain
 * any failure. DescribePortion puts a portion into English. The today command and
 * SettleTodaysPortion move the reader to the portion's first psalm. Each case fixes the day with a
 * ScopedEnvironmentVariable that lasts only for its loop pass or block.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "index/daily_psalms.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/main_window.h"
#include "shell/todays_portion.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/reader_fixture.h"
#include "tests/support/scoped_environment.h"

namespace {

constexpr uint16_t PSALM_119 = 119;

TEST(CivilDateTest, OnlyTheExactFormParses)
{
    struct Case {
        std::string_view text;
        bool valid;
        CivilDate date;
    };
    // Only four digits, dash, two digits, dash, two digits parses, and the year must be above 0.
    // Month and day are not checked against the calendar, so 2024-13-40 parses and is refused
    // later.
    const Case cases[] = {
        {"2024-03-11", true, {2024, 3, 11}},
        {"0001-01-01", true, {1, 1, 1}},
        {"9999-12-31", true, {9999, 12, 31}},
        {"2024-13-40", true, {2024, 13, 40}}, // the form holds; the calendar refuses the day
        {"0000-01-01", false, {}},
        {"2024-3-11", false, {}},
        {"2024-03-1", false, {}},
        {"24-03-11", false, {}},
        {"2024/03/11", false, {}},
        {"20240311", false, {}},
        {"2024-03-11 ", false, {}},
        {" 2024-03-11", false, {}},
        {"+024-03-11", false, {}},
        {"2024-+3-11", false, {}},
        {"2024-0a-11", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // 7,7,7 marks an untouched date: a failed parse must leave the output as it was.
        CivilDate date{7, 7, 7};
        EXPECT_EQ(ParseCivilDate(c.text, &date), c.valid) << "\"" << c.text << "\"";
        CivilDate expected = c.valid ? c.date : CivilDate{7, 7, 7};
        EXPECT_EQ(date.year, expected.year) << c.text;
        EXPECT_EQ(date.month, expected.month) << c.text;
        EXPECT_EQ(date.day, expected.day) << c.text;
    }
}

TEST(CivilDateTest, TheVariableFixesTodayAndABadOneIsReported)
{
    {
        ScopedEnvironmentVariable fixed(TODAY_VARIABLE, "2024-12-27");
        CivilDate date{};
        std::string why;
        ASSERT_TRUE(TodaysCivilDate(&date, &why));
        EXPECT_EQ(date.year, 2024);
        EXPECT_EQ(date.month, 12);
        EXPECT_EQ(date.day, 27);
    }
    {
        ScopedEnvironmentVariable fixed(TODAY_VARIABLE, "27.12.2024");
        CivilDate date{};
        std::string why;
        EXPECT_FALSE(TodaysCivilDate(&date, &why));
        // The reason must name both the variable and the text it held.
        EXPECT_NE(why.find(TODAY_VARIABLE), std::string::npos) << why;
        EXPECT_NE(why.find("27.12.2024"), std::string::npos) << why;
    }
    {
        // 2025 is not a leap year, so February 29 passes the parse but not the calendar.
        // TodaysPortion reports it with exactly this text.
        ScopedEnvironmentVariable fixed(TODAY_VARIABLE, "2025-02-29");
        HebrewDate hebrew{};
        PsalmPortion portion{};
        std::string why;
        EXPECT_FALSE(TodaysPortion(&hebrew, &portion, &why)) << "a day that does not exist";
        EXPECT_EQ(why, "there is no such day: 2025-02-29");
    }
}

TEST(DescribePortionTest, FirstAndLastPsalmWithVersesWhereOneIsSplit)
{
    struct Case {
        PsalmPortion portion;
        const char* text;
    };
    // PortionOfDay takes the day and the month's length. Day 29 of a 29-day month reaches Psalm
    // 150, while a 30-day month gives day 30 Psalms 145 to 150. A split Psalm 119 is described
    // with verses, and the end verse is exclusive, so {119,9} to {119,17} is verses 9 to 16.
    const Case cases[] = {
        {PortionOfDay(1, 30), "Psalms 1 to 9"},
        {PortionOfDay(24, 30), "Psalms 113 to 118"},
        {PortionOfDay(25, 30), "Psalm 119, verses 1 to 96"},
        {PortionOfDay(26, 30), "Psalm 119 from verse 97"},
        {PortionOfDay(29, 29), "Psalms 140 to 150"},
        {PortionOfDay(30, 30), "Psalms 145 to 150"},
        // Shapes the cycle does not have, described as plainly.
        {{{23, 1}, {24, 1}}, "Psalm 23"},
        {{{118, 1}, {119, 97}}, "Psalm 118 and Psalm 119, verses 1 to 96"},
        {{{119, 97}, {122, 1}}, "Psalm 119 from verse 97 and Psalms 120 to 121"},
        {{{119, 9}, {119, 17}}, "Psalm 119, verses 9 to 16"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribePortion(c.portion), c.text);
    }
}

class TodayCommandTest : public ReaderFixture {
protected:
    intptr_t Today() { return MainWindowProc(&window, MSG_COMMAND, CMD_TODAY, 0); }
};

TEST_F(TodayCommandTest, TheCommandGoesToTodaysPortion)
{
    struct Case {
        const char* date;
        uint16_t psalm;
        bool insidePsalm;
    };
    const Case cases[] = {
        {"2024-10-03", 1, false},       // 1 Tishri
        {"2024-12-26", PSALM_119, false}, // 25 Kislev
        {"2024-12-27", PSALM_119, true},  // 26 Kislev: from verse 97
        {"2025-01-29", 140, false},     // 29 Tevet, a month of 29 days
        {"2024-03-10", 145, false},     // 30 Adar I
    };
    for (const Case& c : cases) {
        ScopedEnvironmentVariable fixed(TODAY_VARIABLE, c.date);
        Show(3);
        // topLine starts at 5 so the check can tell a reset to the top from a move into the psalm.
        appState.view->topLine = 5;
        EXPECT_EQ(Today(), 0) << c.date;
        EXPECT_EQ(appState.currentArticle, PsalmArticle(c.psalm)) << c.date;
        if (c.insidePsalm) {
            // Starting at verse 97 scrolls the view into Psalm 119, so its top line is past 0.
            EXPECT_GT(appState.view->topLine, 0) << c.date;
        } else {
            EXPECT_EQ(appState.view->topLine, 0) << c.date;
        }
    }
}

TEST_F(TodayCommandTest, WithoutAKnownDayNothingMoves)
{
    ScopedEnvironmentVariable fixed(TODAY_VARIABLE, "tomorrow");
    Show(3);
    appState.view->topLine = 5;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Today(), 0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(appState.currentArticle, 3);
    EXPECT_EQ(appState.view->topLine, 5);
    EXPECT_NE(said.find("tomorrow"), std::string::npos) << said;
}

TEST(SettleTodaysPortionTest, TodaysPsalmBecomesCurrentFromItsTop)
{
    AppStateGuard guard;
    struct Case {
        const char* date;
        uint16_t current; // before
        PsalmVerse start;
    };
    // The first case already has Psalm 119 current and still expects it from verse 1. lastPosition
    // is reset to 0 in every case.
    const Case cases[] = {
        {"2024-12-26", PSALM_119, {PSALM_119, 1}}, // the psalm shown when the reader closed
        {"2024-12-27", 50, {PSALM_119, 97}},
        {"2024-04-08", 0, {140, 1}}, // 29 Adar II, a month of 29 days
    };
    for (const Case& c : cases) {
        ScopedEnvironmentVariable fixed(TODAY_VARIABLE, c.date);
        appState.currentArticle = c.current;
        appState.lastPosition = 40;
        PsalmVerse start{};
        ASSERT_TRUE(SettleTodaysPortion(&start)) << c.date;
        EXPECT_EQ(appState.currentArticle, PsalmArticle(c.start.psalm)) << c.date;
        EXPECT_EQ(appState.lastPosition, 0) << c.date;
        EXPECT_EQ(start, c.start) << c.date;
    }
    // There is no 30 February, so settling fails, says so on stderr, and leaves the current
    // article and position as they were set.
    ScopedEnvironmentVariable unknown(TODAY_VARIABLE, "2024-02-30");
    appState.currentArticle = 77;
    appState.lastPosition = 40;
    PsalmVerse start{};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SettleTodaysPortion(&start));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(appState.currentArticle, 77);
    EXPECT_EQ(appState.lastPosition, 40);
}

} // namespace
