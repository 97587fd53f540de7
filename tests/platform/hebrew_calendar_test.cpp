#include <gtest/gtest.h>

#include <string>

#include "platform/hebrew_calendar.h"

namespace {

struct KnownDay {
    CivilDate civil;
    int year;
    int month;
    int day;
    int monthLength;
    const char* text;
};

// Days worked out from the known new years 1 Tishri 5785 (2024-10-03) and 5786 (2025-09-23),
// 15 Nisan 5785 (2025-04-13), and 1 Adar II 5784 (2024-03-11) in the leap year 5784. Between the
// two new years lie 355 days: 5785 is a full common year, Heshvan and Kislev of 30 days each.
constexpr int LEAP_YEAR = 5784;
const KnownDay KNOWN_DAYS[] = {
    {{2024, 10, 3}, 5785, HEBREW_TISHRI, 1, 30, "1 Tishri 5785"},
    {{2024, 11, 1}, 5785, HEBREW_TISHRI, 30, 30, "30 Tishri 5785"},
    {{2024, 12, 1}, 5785, HEBREW_HESHVAN, 30, 30, "30 Heshvan 5785"},
    {{2024, 12, 26}, 5785, HEBREW_KISLEV, 25, 30, "25 Kislev 5785"},
    {{2024, 12, 27}, 5785, HEBREW_KISLEV, 26, 30, "26 Kislev 5785"},
    {{2025, 1, 29}, 5785, HEBREW_TEVET, 29, 29, "29 Tevet 5785"},
    {{2025, 3, 29}, 5785, HEBREW_ADAR, 29, 29, "29 Adar 5785"},
    {{2025, 4, 13}, 5785, HEBREW_NISAN, 15, 30, "15 Nisan 5785"},
    {{2025, 9, 22}, 5785, HEBREW_ELUL, 29, 29, "29 Elul 5785"},
    {{2025, 9, 23}, 5786, HEBREW_TISHRI, 1, 30, "1 Tishri 5786"},
    // The leap year 5784: Adar I has 30 days, Adar II 29.
    {{2024, 2, 10}, 5784, HEBREW_ADAR_I, 1, 30, "1 Adar I 5784"},
    {{2024, 3, 5}, 5784, HEBREW_ADAR_I, 25, 30, "25 Adar I 5784"},
    {{2024, 3, 10}, 5784, HEBREW_ADAR_I, 30, 30, "30 Adar I 5784"},
    {{2024, 3, 11}, 5784, HEBREW_ADAR, 1, 29, "1 Adar II 5784"},
    {{2024, 3, 24}, 5784, HEBREW_ADAR, 14, 29, "14 Adar II 5784"},
    {{2024, 4, 8}, 5784, HEBREW_ADAR, 29, 29, "29 Adar II 5784"},
};

TEST(HebrewCalendarTest, KnownCivilDatesGiveTheirHebrewDates)
{
    for (const KnownDay& known : KNOWN_DAYS) {
        const CivilDate& c = known.civil;
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        HebrewDate date{};
        ASSERT_TRUE(HebrewDateOfCivilDate(c, &date));
        EXPECT_EQ(date.year, known.year);
        EXPECT_EQ(date.month, known.month);
        EXPECT_EQ(date.day, known.day);
        EXPECT_EQ(date.monthLength, known.monthLength);
        EXPECT_EQ(date.text, known.text);
        EXPECT_EQ(date.leapYear, known.year == LEAP_YEAR);
    }
}

TEST(HebrewCalendarTest, DaysTheCivilCalendarLacksAreRefused)
{
    const CivilDate missing[] = {
        {2025, 2, 29}, {2024, 2, 30}, {2100, 2, 29}, {2024, 4, 31}, {2024, 13, 1}, {2024, 0, 10}, {2024, 1, 0},
    };
    for (const CivilDate& c : missing) {
        HebrewDate date{1, 2, 3, 4, "untouched", true};
        EXPECT_FALSE(HebrewDateOfCivilDate(c, &date)) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.text, "untouched");
    }
    HebrewDate leapDay{};
    EXPECT_TRUE(HebrewDateOfCivilDate({2000, 2, 29}, &leapDay)) << "2000 is a leap year of the Gregorian rule";
}

TEST(HebrewCalendarTest, EarlyDatesCountByTheGregorianRule)
{
    // 1500 is not a Gregorian leap year, though it is a Julian one.
    HebrewDate date{};
    EXPECT_FALSE(HebrewDateOfCivilDate({1500, 2, 29}, &date));
    // Day by day across the old calendar change: no day is skipped or repeated.
    HebrewDate before{};
    HebrewDate after{};
    ASSERT_TRUE(HebrewDateOfCivilDate({1582, 10, 4}, &before));
    ASSERT_TRUE(HebrewDateOfCivilDate({1582, 10, 5}, &after));
    EXPECT_EQ(before.month, after.month);
    EXPECT_EQ(after.day, before.day + 1);
}

TEST(HebrewCalendarTest, LocalDateIsARealDay)
{
    CivilDate today = LocalCivilDate();
    HebrewDate date{};
    EXPECT_TRUE(HebrewDateOfCivilDate(today, &date));
    EXPECT_GE(today.year, 2024);
}

} // namespace
