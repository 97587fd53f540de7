#pragma once

#include <string>

// Chapter and verse numbers are written the traditional way: letters by value, highest first,
// with 15 and 16 as "טו" and "טז" so that no number spells a divine name.
constexpr int HEBREW_NUMERAL_MIN = 1;
constexpr int HEBREW_NUMERAL_MAX = 999;

// The numeral of `number` in reading order, without geresh or gershayim (the letter code has
// no place for them). Empty for a number outside HEBREW_NUMERAL_MIN..HEBREW_NUMERAL_MAX.
std::u16string HebrewNumeral(int number);
