#pragma once

#include <string>

// Chapter and verse numbers are written the traditional way: letters by value, highest first,
// with 15 and 16 as "טו" and "טז" so that no number spells a divine name.
constexpr int HEBREW_NUMERAL_MIN = 1;
constexpr int HEBREW_NUMERAL_MAX = 999;

// The numeral of `number` in reading order, without geresh or gershayim (the letter code has
// no place for them). Empty for a number outside HEBREW_NUMERAL_MIN..HEBREW_NUMERAL_MAX.
std::u16string HebrewNumeral(int number);

constexpr char16_t HEBREW_GERESH = u'\u05F3';
constexpr char16_t HEBREW_GERSHAYIM = u'\u05F4';

// The numeral as dates write it: a geresh after a single letter ("ה׳"), gershayim before the
// last of several ("כ״ו"). Empty where HebrewNumeral is.
std::u16string HebrewNumeralWithMarks(int number);
