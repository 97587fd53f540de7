/*
 * Checks the Hebrew banner for today's psalm portion, first as text built from a Hebrew date and
 * its portion, then in the main window. The window tests check that the today command puts the
 * banner up, that a paint draws it again over the page, and that its timer starts and stops with
 * it. The fixture fixes today to 2024-12-27, so the expected banner is always DAY_26_KISLEV.
 * TodaysBannerShown takes no window, so TearDown drops any banner left up before the next test.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "index/daily_psalms.h"
#include "platform/hebrew_calendar.h"
#include "platform/window_messages.h"
#include "resources/book_module.h"
#include "resources/resource_ids.h"
#include "shell/main_window.h"
#include "shell/todays_banner.h"
#include "shell/todays_portion.h"
#include "state/app_state.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/reader_fixture.h"
#include "tests/support/scoped_environment.h"

namespace {

TEST(TodaysBannerTextTest, NamesTheHebrewDateAndThePortion)
{
    AppStateGuard guard;
    appState.instance = &BOOK_MODULE; // Psalm 119's verses are counted in the embedded book
    struct Case {
        CivilDate civil;
        const char16_t* text;
    };
    const Case cases[] = {
        {{2024, 12, 27}, u"כ״ו כסלו תשפ״ה · תהלים קיט:צז – קיט:קעו"}, // from inside Psalm 119 to its end
        {{2024, 12, 26}, u"כ״ה כסלו תשפ״ה · תהלים קיט:א – קיט:צו"},   // stops inside Psalm 119
        {{2024, 10, 3}, u"א׳ תשרי תשפ״ה · תהלים א – ט"},
        {{2024, 11, 1}, u"ל׳ תשרי תשפ״ה · תהלים קמה – קנ"},          // the end of a month of 30 days
        {{2025, 1, 29}, u"כ״ט טבת תשפ״ה · תהלים קמ – קנ"},           // the end of a month of 29 days
        {{2025, 4, 13}, u"ט״ו ניסן תשפ״ה · תהלים עז – עח"},
        {{2025, 3, 29}, u"כ״ט אדר תשפ״ה · תהלים קמ – קנ"},           // Adar of a common year
        {{2024, 3, 10}, u"ל׳ אדר א׳ תשפ״ד · תהלים קמה – קנ"},       // the leap year 5784
        {{2024, 3, 24}, u"י״ד אדר ב׳ תשפ״ד · תהלים עב – עו"},
        {{2025, 9, 23}, u"א׳ תשרי תשפ״ו · תהלים א – ט"},            // a new year
    };
    for (const Case& c : cases) {
        HebrewDate date{};
        // Each civil date is turned into its Hebrew date first, and the test stops if the calendar
        // refuses one.
        ASSERT_TRUE(HebrewDateOfCivilDate(c.civil, &date));
        EXPECT_EQ(TodaysBannerText(date, PortionOfHebrewDate(date)), c.text) << date.text;
    }
}

// This counter gives every psalm 8 verses, so the last verse of a whole psalm reached in a range
// comes out as 8.
int EightVerses(uint16_t)
{
    return 8;
}

TEST(TodaysBannerTextTest, TheLastVerseOfAWholePsalmIsCountedAndOnePlaceIsNamedOnce)
{
    struct Case {
        PsalmPortion portion;
        const char16_t* text;
    };
    // A portion's end is the first verse not read. {119,97} to {122,1} ends at Psalm 121's last
    // verse, 8. {119,9} to {119,10} is a single verse, named once. {23,1} to {24,1} is all of
    // Psalm 23, named without verses.
    const Case cases[] = {
        {{{119, 97}, {122, 1}}, u"תהלים קיט:צז – קכא:ח"},
        {{{118, 1}, {119, 97}}, u"תהלים קיח:א – קיט:צו"},
        {{{119, 9}, {119, 10}}, u"תהלים קיט:ט"},
        {{{23, 1}, {24, 1}}, u"תהלים כג"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PortionText(c.portion, EightVerses), c.text);
    }
}

constexpr const char16_t* DAY_26_KISLEV = u"כ״ו כסלו תשפ״ה · תהלים קיט:צז – קיט:קעו";
constexpr int WIDE_PAGE = 640;

class TodaysBannerTest : public ReaderFixture {
protected:
    void SetUp() override
    {
        // Wide enough for the whole banner in the recording context's metrics.
        window.clientRect = {0, 0, WIDE_PAGE, WIDE_PAGE};
        // The size is set before the base SetUp runs. Show(3) then shows article 3, and the clear
        // drops that drawing so only later messages' drawing is checked.
        ReaderFixture::SetUp();
        Show(3);
        window.dc.Clear();
    }
    void TearDown() override
    {
        DropTodaysBanner(&window, false);
        ReaderFixture::TearDown();
    }

    intptr_t Send(unsigned message, uintptr_t wParam) { return MainWindowProc(&window, message, wParam, 0); }

    // Whether the last text drawn is the banner's, in display order.
    bool BannerDrawnLast() const
    {
        // The recording context keeps text as displayed, so the banner's code units are compared
        // in reverse order.
        std::u16string shown(DAY_26_KISLEV);
        std::reverse(shown.begin(), shown.end());
        return !window.dc.textRuns.empty() && window.dc.textRuns.back().text == shown;
    }

    // This is built with the fixture, before SetUp, and undone when the fixture is destroyed.
    ScopedEnvironmentVariable day{TODAY_VARIABLE, "2024-12-27"};
};

TEST_F(TodaysBannerTest, TheCommandShowsTheBannerWithItsTimer)
{
    Send(MSG_COMMAND, CMD_TODAY);
    EXPECT_EQ(appState.currentArticle, PsalmArticle(119));
    EXPECT_EQ(TodaysBannerShown(), DAY_26_KISLEV);
    EXPECT_TRUE(BannerDrawnLast());
    ASSERT_EQ(window.timers.count(TODAYS_BANNER_TIMER), 1u);
    EXPECT_EQ(window.timers[TODAYS_BANNER_TIMER], TODAYS_BANNER_MILLISECONDS);

    // A paint of the page while it is up draws it again over the page.
    window.dc.Clear();
    Send(MSG_PAINT, 0);
    EXPECT_FALSE(window.dc.fills.empty()) << "the page was painted";
    EXPECT_TRUE(BannerDrawnLast());
}

TEST_F(TodaysBannerTest, AKeyTheTimerOrAnotherCommandTakesItAway)
{
    struct Case {
        const char* what;
        unsigned message;
        uintptr_t wParam;
    };
    const Case cases[] = {
        {"a key", MSG_KEY_DOWN, VK_UP},
        {"the timer", MSG_TIMER, TODAYS_BANNER_TIMER},
        {"another command", MSG_COMMAND, CMD_REVERSE},
    };
    for (const Case& c : cases) {
        // Each case puts the banner up again, because the case before took it away.
        Send(MSG_COMMAND, CMD_TODAY);
        ASSERT_FALSE(TodaysBannerShown().empty()) << c.what;
        window.dc.Clear();
        Send(c.message, c.wParam);
        EXPECT_TRUE(TodaysBannerShown().empty()) << c.what;
        EXPECT_EQ(window.timers.count(TODAYS_BANNER_TIMER), 0u) << c.what;
        EXPECT_FALSE(window.dc.fills.empty()) << c.what << ": the page is painted without it";
        EXPECT_FALSE(BannerDrawnLast()) << c.what;
        window.dc.Clear();
        Send(MSG_PAINT, 0);
        EXPECT_FALSE(BannerDrawnLast()) << c.what << ": a later paint leaves it away";
    }
}

TEST_F(TodaysBannerTest, AnotherTimerLeavesItUp)
{
    Send(MSG_COMMAND, CMD_TODAY);
    // Only the banner's own timer id takes it down; the next id leaves both the banner and its
    // timer in place.
    Send(MSG_TIMER, TODAYS_BANNER_TIMER + 1);
    EXPECT_EQ(TodaysBannerShown(), DAY_26_KISLEV);
    EXPECT_EQ(window.timers.count(TODAYS_BANNER_TIMER), 1u);
}

TEST_F(TodaysBannerTest, WithoutAKnownDayThereIsNoBanner)
{
    // This overrides the fixture's date for this test only. The command's complaint is captured
    // from stderr.
    ScopedEnvironmentVariable unknown(TODAY_VARIABLE, "someday");
    testing::internal::CaptureStderr();
    Send(MSG_COMMAND, CMD_TODAY);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(TodaysBannerShown().empty());
    EXPECT_TRUE(window.timers.empty());
}

} // namespace
