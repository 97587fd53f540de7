/*
 * Builds the text of the day's banner and keeps it on screen. HebrewDateText and PortionText make
 * the two halves that TodaysBannerText joins. ShowTodaysBanner stores that text in shownText,
 * draws it and starts the main window's timer. shownText is the only state: while it is non-empty
 * the banner counts as up, so RedrawTodaysBanner draws it again after a paint and DropTodaysBanner
 * clears it, stops the timer and, when asked, repaints.
 */
#include "shell/todays_banner.h"

#include "platform/window.h"
#include "search/heading_banner.h"
#include "state/app_state.h"
#include "store/hebrew_numerals.h"
#include "view/article_view.h"

namespace {

constexpr int YEAR_THOUSANDS = 1000;
constexpr std::u16string_view DATE_AND_PORTION = u" · ";
constexpr std::u16string_view FIRST_TO_LAST = u" – ";
constexpr uint16_t PSALMS_BOOK = 0;

// By HebrewMonth; Adar's name in a leap year comes from LEAP_ADAR.
constexpr const char16_t* MONTH_NAMES[] = {
    u"תשרי", u"חשוון", u"כסלו", u"טבת", u"שבט", u"אדר א׳", u"אדר", u"ניסן", u"אייר", u"סיוון", u"תמוז", u"אב", u"אלול",
};
constexpr const char16_t* LEAP_ADAR = u"אדר ב׳";

// The text of the banner now up; empty means none, which RedrawTodaysBanner and DropTodaysBanner
// test before acting.
std::u16string shownText;

// HEBREW_ADAR in a leap year takes LEAP_ADAR instead of its array entry; a month outside
// HEBREW_TISHRI..HEBREW_ELUL yields empty text rather than an index into the array.
const char16_t* MonthName(const HebrewDate& date)
{
    if (date.month == HEBREW_ADAR && date.leapYear) {
        return LEAP_ADAR;
    }
    if (date.month < HEBREW_TISHRI || date.month > HEBREW_ELUL) {
        return u"";
    }
    return MONTH_NAMES[date.month];
}

Place PsalmPlace(uint16_t psalm, uint16_t verse)
{
    return Place{PSALMS_BOOK, psalm, verse, verse};
}

} // namespace

std::u16string HebrewDateText(const HebrewDate& date)
{
    // Only the year's last three digits are written: 5785 % 1000 gives 785.
    return HebrewNumeralWithMarks(date.day) + u" " + MonthName(date) + u" " +
           HebrewNumeralWithMarks(date.year % YEAR_THOUSANDS);
}

std::u16string PortionText(const PsalmPortion& portion, VerseCounter verseCount)
{
    // An end verse above 1 means the portion stops before that verse; at verse 1 or below it stops
    // before the whole psalm end.psalm, so the last psalm read is the one before.
    const bool startsInside = portion.first.verse > 1;
    const bool endsInside = portion.end.verse > 1;
    const uint16_t lastPsalm = endsInside ? portion.end.psalm : static_cast<uint16_t>(portion.end.psalm - 1);
    // Verse 0 names a whole psalm here; first {1,1} with end {10,1} stays whole and runs from
    // psalm 1 to psalm 9.
    Place first = PsalmPlace(portion.first.psalm, 0);
    Place last = PsalmPlace(lastPsalm, 0);
    if (startsInside || endsInside) {
        first = PsalmPlace(portion.first.psalm, portion.first.verse);
        // For a whole last psalm its verses are counted: first {119,97} with end {120,1} runs to
        // the last verse of psalm 119.
        const int lastVerse = endsInside ? portion.end.verse - 1 : verseCount(PsalmArticle(lastPsalm));
        last = PsalmPlace(lastPsalm, static_cast<uint16_t>(lastVerse));
    }
    std::u16string text = FormatPlace(first);
    // A single whole psalm, such as first {23,1} with end {24,1}, is named once with no range.
    if (last == first) {
        return text;
    }
    // The second end is in the same book: its name is said once, before the first.
    std::u16string end = FormatPlace(last);
    const std::u16string bookAndSpace = std::u16string(Books()[PSALMS_BOOK].name) + u" ";
    if (end.starts_with(bookAndSpace)) {
        end.erase(0, bookAndSpace.size());
    }
    return text + std::u16string(FIRST_TO_LAST) + end;
}

std::u16string TodaysBannerText(const HebrewDate& date, const PsalmPortion& portion, VerseCounter verseCount)
{
    return HebrewDateText(date) + std::u16string(DATE_AND_PORTION) + PortionText(portion, verseCount);
}

void ShowTodaysBanner(WindowHandle window, const std::u16string& text)
{
    shownText = text;
    RedrawTodaysBanner();
    SetTimer(window, TODAYS_BANNER_TIMER, TODAYS_BANNER_MILLISECONDS);
}

void RedrawTodaysBanner()
{
    if (!shownText.empty()) {
        DrawTextBanner(appState.view, shownText);
    }
}

void DropTodaysBanner(WindowHandle window, bool repaint)
{
    if (shownText.empty()) {
        return;
    }
    shownText.clear();
    KillTimer(window, TODAYS_BANNER_TIMER);
    if (repaint) {
        RepaintView(window, PAINT_ALL);
    }
}

const std::u16string& TodaysBannerShown()
{
    return shownText;
}
