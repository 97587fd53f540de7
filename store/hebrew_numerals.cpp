/*
 * Writes the numbers 1 to 999 as Hebrew letter numerals. Hundreds come first, one tav for each
 * full 400 and then one hundreds letter, followed by tens and units. 15 and 16 are spelled as tet
 * plus vav or zayin. HebrewNumeralWithMarks adds a geresh or gershayim to that result.
 */
#include "store/hebrew_numerals.h"

namespace {

constexpr int TAV_VALUE = 400;
constexpr int HUNDRED = 100;
constexpr int TEN = 10;
constexpr int FIFTEEN = 15;
constexpr int SIXTEEN = 16;
constexpr int TET_VALUE = 9;

constexpr char16_t UNITS[] = {u'א', u'ב', u'ג', u'ד', u'ה', u'ו', u'ז', u'ח', u'ט'};
constexpr char16_t TENS[] = {u'י', u'כ', u'ל', u'מ', u'נ', u'ס', u'ע', u'פ', u'צ'};
// 100 to 400; higher hundreds are made of tav followed by these.
constexpr char16_t HUNDREDS[] = {u'ק', u'ר', u'ש', u'ת'};

} // namespace

std::u16string HebrewNumeral(int number)
{
    std::u16string numeral;
    if (number < HEBREW_NUMERAL_MIN || number > HEBREW_NUMERAL_MAX) {
        return numeral;
    }
    int hundreds = number / HUNDRED * HUNDRED;
    // Example: 900 gives ת, then ת again, then ק for the remaining 100.
    while (hundreds >= TAV_VALUE) {
        numeral += HUNDREDS[TAV_VALUE / HUNDRED - 1];
        hundreds -= TAV_VALUE;
    }
    if (hundreds > 0) {
        numeral += HUNDREDS[hundreds / HUNDRED - 1];
    }
    int rest = number % HUNDRED;
    // Example: 115 gives ק, then ט, then UNITS[15 − 9 − 1], which is ו.
    if (rest == FIFTEEN || rest == SIXTEEN) {
        numeral += UNITS[TET_VALUE - 1];
        numeral += UNITS[rest - TET_VALUE - 1];
        return numeral;
    }
    if (rest >= TEN) {
        numeral += TENS[rest / TEN - 1];
    }
    if (rest % TEN > 0) {
        numeral += UNITS[rest % TEN - 1];
    }
    return numeral;
}

std::u16string HebrewNumeralWithMarks(int number)
{
    std::u16string numeral = HebrewNumeral(number);
    if (numeral.size() == 1) {
        numeral += HEBREW_GERESH;
    } else if (numeral.size() > 1) {
        // Example: כו becomes כ״ו, with the mark placed before the last letter.
        numeral.insert(numeral.size() - 1, 1, HEBREW_GERSHAYIM);
    }
    return numeral;
}
