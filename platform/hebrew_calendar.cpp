/*
 * Converts a Gregorian date to the Hebrew calendar through ICU. The date at noon UTC becomes an
 * instant; a Hebrew calendar set to that instant gives the year, month, day, month length and
 * whether the year is a leap year; and a formatter in the same locale writes the date as text. Any
 * ICU failure it checks returns false before the output is touched. LocalCivilDate gives today's
 * date in the local zone for the caller to pass in.
 */
#include "platform/hebrew_calendar.h"

#include <ctime>
#include <memory>

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace {

constexpr const char* HEBREW_CALENDAR_LOCALE = "en@calendar=hebrew";
constexpr const char* DATE_PATTERN = "d MMMM y";
constexpr const char* ZONE_ID = "UTC";
// The civil day is taken at noon, well inside it whatever the zone's rules.
constexpr int32_t NOON_HOUR = 12;
constexpr int TM_YEAR_BASE = 1900;
// A common year has 353 to 355 days, a leap year 383 to 385.
constexpr int32_t LONGEST_COMMON_YEAR = 355;

} // namespace

bool HebrewDateOfCivilDate(const CivilDate& civil, HebrewDate* hebrew)
{
    // One zone for both calendars, so the instant converted is the same day in each.
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(ZONE_ID));
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar gregorian(*zone, status);
    // U_DATE_MIN as the change date makes the calendar proleptic Gregorian, so dates before the
    // Gregorian reform are not read as Julian.
    gregorian.setGregorianChange(U_DATE_MIN, status);
    // Non-lenient, an impossible date such as 31 February makes getTime fail rather than roll over
    // into March.
    gregorian.setLenient(false);
    gregorian.clear();
    // ICU counts months from 0, so civil month 1 becomes 0.
    gregorian.set(civil.year, civil.month - 1, civil.day, NOON_HOUR, 0, 0);
    UDate instant = gregorian.getTime(status);
    if (U_FAILURE(status)) {
        return false;
    }
    icu::Locale locale(HEBREW_CALENDAR_LOCALE);
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(*zone, locale, status));
    if (U_FAILURE(status)) {
        return false;
    }
    calendar->setTime(instant, status);
    HebrewDate date;
    date.year = calendar->get(UCAL_YEAR, status);
    // UCAL_MONTH is ICU's month number for this calendar, counted from 0.
    date.month = calendar->get(UCAL_MONTH, status);
    date.day = calendar->get(UCAL_DATE, status);
    date.monthLength = calendar->getActualMaximum(UCAL_DATE, status);
    // A year longer than 355 days must be a leap year, since common years have at most 355 days
    // and leap years at least 383.
    date.leapYear = calendar->getActualMaximum(UCAL_DAY_OF_YEAR, status) > LONGEST_COMMON_YEAR;
    if (U_FAILURE(status)) {
        return false;
    }
    icu::SimpleDateFormat format(icu::UnicodeString(DATE_PATTERN), locale, status);
    if (U_FAILURE(status)) {
        return false;
    }
    // The formatter takes the Hebrew calendar, so the text shows the Hebrew date rather than the
    // Gregorian one of its locale.
    format.setCalendar(*calendar);
    icu::UnicodeString text;
    format.format(instant, text);
    text.toUTF8String(date.text);
    *hebrew = std::move(date);
    return true;
}

CivilDate LocalCivilDate()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to civil numbering; tm_mday
    // already counts from 1.
    return {local.tm_year + TM_YEAR_BASE, local.tm_mon + 1, local.tm_mday};
}
