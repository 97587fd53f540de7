/*
 * Works out today's civil and Hebrew date and the Psalms portion read on it, for the command line,
 * start-up and the running window. TodaysCivilDate takes the date from TODAY_VARIABLE or the local
 * clock; TodaysPortion converts it with HebrewDateOfCivilDate and picks the portion by day and
 * month length. SettleTodaysPortion, GoToTodaysPortion and ShowTodaysPortionBanner each call
 * TodaysPortion and then move the reader or show the banner. DescribePortion writes a portion in
 * English words.
 */
#include "shell/todays_portion.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "index/navigation.h"
#include "platform/translation.h"
#include "shell/todays_banner.h"
#include "state/app_state.h"

namespace {

constexpr size_t DATE_LENGTH = 10; // YYYY-MM-DD
constexpr size_t YEAR_DIGITS = 4;
constexpr size_t MONTH_AT = 5;
constexpr size_t DAY_AT = 8;
constexpr size_t TWO_DIGITS = 2;
constexpr char DATE_SEPARATOR = '-';

// `count` decimal digits at `at`, nothing else.
bool ReadDigits(std::string_view text, size_t at, size_t count, int* value)
{
    // Each character is checked first because std::from_chars would also accept a leading minus
    // sign.
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return std::from_chars(text.data() + at, text.data() + at + count, *value).ec == std::errc();
}

void ReportUnknownToday(const std::string& why)
{
    std::fprintf(stderr, "orvanel: /today: %s\n", why.c_str());
}

std::string PsalmsText(int first, int last)
{
    if (first == last) {
        return "Psalm " + std::to_string(first);
    }
    return "Psalms " + std::to_string(first) + " to " + std::to_string(last);
}

} // namespace

bool ParseCivilDate(std::string_view text, CivilDate* date)
{
    // The layout is fixed: '-' at positions 4 and 7, digits elsewhere. "2024-02-30" passes and is
    // left to the calendar, while "0000-01-01" fails the year check below.
    if (text.size() != DATE_LENGTH || text[YEAR_DIGITS] != DATE_SEPARATOR || text[DAY_AT - 1] != DATE_SEPARATOR) {
        return false;
    }
    CivilDate parsed{};
    if (!ReadDigits(text, 0, YEAR_DIGITS, &parsed.year) || !ReadDigits(text, MONTH_AT, TWO_DIGITS, &parsed.month) ||
        !ReadDigits(text, DAY_AT, TWO_DIGITS, &parsed.day) || parsed.year < 1) {
        return false;
    }
    *date = parsed;
    return true;
}

std::string CivilDateText(const CivilDate& date)
{
    // Sized for three ints at their widest, so snprintf never cuts the text; {5,3,7} gives
    // "0005-03-07".
    char text[sizeof "-2147483648-2147483648-2147483648"];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

bool TodaysCivilDate(CivilDate* date, std::string* why)
{
    // An unset variable falls back to the local date, but a set one that does not parse is an
    // error rather than a fallback.
    const char* fixed = std::getenv(TODAY_VARIABLE);
    if (fixed == nullptr) {
        *date = LocalCivilDate();
        return true;
    }
    if (!ParseCivilDate(fixed, date)) {
        *why = FormatTextUtf8(u"%1 is not a date of the form YYYY-MM-DD: \"%2\"", {TODAY_VARIABLE, fixed});
        return false;
    }
    return true;
}

PsalmPortion PortionOfHebrewDate(const HebrewDate& date)
{
    return PortionOfDay(date.day, date.monthLength);
}

bool TodaysPortion(HebrewDate* date, PsalmPortion* portion, std::string* why)
{
    CivilDate civil{};
    if (!TodaysCivilDate(&civil, why)) {
        return false;
    }
    if (!HebrewDateOfCivilDate(civil, date)) {
        *why = FormatTextUtf8(NO_SUCH_DAY, {CivilDateText(civil)});
        return false;
    }
    *portion = PortionOfHebrewDate(*date);
    return true;
}

bool SettleTodaysPortion(PsalmVerse* start)
{
    HebrewDate date{};
    PsalmPortion portion{};
    std::string why;
    if (!TodaysPortion(&date, &portion, &why)) {
        ReportUnknownToday(why);
        return false;
    }
    SetCurrentArticle(PsalmArticle(portion.first.psalm));
    // The same psalm as when the reader closed is still read from its top.
    appState.lastPosition = 0;
    *start = portion.first;
    return true;
}

void GoToTodaysPortion(WindowHandle window)
{
    HebrewDate date{};
    PsalmPortion portion{};
    std::string why;
    if (!TodaysPortion(&date, &portion, &why)) {
        ReportUnknownToday(why);
        return;
    }
    GoToPsalmVerse(window, portion.first);
    ShowTodaysBanner(window, TodaysBannerText(date, portion));
}

void ShowTodaysPortionBanner(WindowHandle window)
{
    HebrewDate date{};
    PsalmPortion portion{};
    std::string why;
    if (TodaysPortion(&date, &portion, &why)) {
        ShowTodaysBanner(window, TodaysBannerText(date, portion));
    }
}

std::string DescribePortion(const PsalmPortion& portion)
{
    const PsalmVerse first = portion.first;
    const bool startsInside = first.verse > 1;
    // A portion that stops inside a psalm ends with the verse before the next portion's.
    const bool endsInside = portion.end.verse > 1;
    // An end at verse 1 means the portion stops before that psalm, so the last psalm is end.psalm
    // - 1.
    const int lastPsalm = endsInside ? portion.end.psalm : portion.end.psalm - 1;
    const std::string lastVerse = std::to_string(portion.end.verse - 1);
    // A portion inside one psalm, such as {119,50} to {119,97}, gives "Psalm 119, verses 50 to
    // 96".
    if (startsInside && endsInside && lastPsalm == first.psalm) {
        return "Psalm " + std::to_string(first.psalm) + ", verses " + std::to_string(first.verse) + " to " + lastVerse;
    }
    std::string text;
    // Parts are joined by " and ": {118,10} to {120,5} gives "Psalm 118 from verse 10 and Psalm
    // 119 and Psalm 120, verses 1 to 4".
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : " and ") + part; };
    int wholeFirst = first.psalm;
    // A psalm split at either end is left out of the whole-psalm range. When nothing whole
    // remains, as with {119,97} to {120,1}, wholeFirst passes wholeLast and the range is skipped.
    int wholeLast = endsInside ? lastPsalm - 1 : lastPsalm;
    if (startsInside) {
        add("Psalm " + std::to_string(first.psalm) + " from verse " + std::to_string(first.verse));
        ++wholeFirst;
    }
    if (wholeFirst <= wholeLast) {
        add(PsalmsText(wholeFirst, wholeLast));
    }
    if (endsInside) {
        add("Psalm " + std::to_string(lastPsalm) + ", verses 1 to " + lastVerse);
    }
    return text;
}
