#pragma once

#include <string>

// The Hebrew calendar, as the system's calendar service reckons it; nothing here counts days by
// itself.

// A day of the civil (Gregorian) calendar: month 1 to 12, day 1 to 31.
struct CivilDate {
    int year;
    int month;
    int day;
};

// Months of the Hebrew year as HebrewDate counts them, from the autumn. ADAR_I is in leap years
// only; in them, ADAR is the second Adar.
enum HebrewMonth : int {
    HEBREW_TISHRI = 0,
    HEBREW_HESHVAN = 1,
    HEBREW_KISLEV = 2,
    HEBREW_TEVET = 3,
    HEBREW_SHEVAT = 4,
    HEBREW_ADAR_I = 5,
    HEBREW_ADAR = 6,
    HEBREW_NISAN = 7,
    HEBREW_IYAR = 8,
    HEBREW_SIVAN = 9,
    HEBREW_TAMUZ = 10,
    HEBREW_AV = 11,
    HEBREW_ELUL = 12,
};

struct HebrewDate {
    int year;         // of the world: 5785 began in the autumn of 2024
    int month;        // a HebrewMonth
    int day;          // 1 to 30
    int monthLength;  // days of that month: 29 or 30
    std::string text; // day, month and year in English, UTF-8: "1 Adar II 5784"
    bool leapYear;    // the year has two Adars (ADAR_I and ADAR)
};

// The Hebrew date that falls on the daytime of `civil`. False, with `hebrew` untouched, for a day
// the civil calendar does not have (2025-02-29, month 13) or one the service cannot convert.
// Civil dates count by the Gregorian rule before 1582 too.
bool HebrewDateOfCivilDate(const CivilDate& civil, HebrewDate* hebrew);

// Today's civil date in the local time zone.
CivilDate LocalCivilDate();
