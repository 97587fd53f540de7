/*
 * Tests HebrewNumeral and HebrewNumeralWithMarks on numbers from 1 to 999. 15 and 16 are written
 * as טו and טז rather than יה and יו, and hundreds above 400 repeat ת, so 900 gives תתק. Outside
 * that range both functions give an empty string.
 */
#include "store/hebrew_numerals.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct NumeralCase {
    int number;
    const char16_t* numeral;
};

class HebrewNumeralTest : public testing::TestWithParam<NumeralCase> {};

TEST_P(HebrewNumeralTest, WritesTheTraditionalNumeral)
{
    EXPECT_EQ(HebrewNumeral(GetParam().number), GetParam().numeral);
}

INSTANTIATE_TEST_SUITE_P(Numbers, HebrewNumeralTest,
                         testing::Values(NumeralCase{1, u"א"}, NumeralCase{9, u"ט"}, NumeralCase{10, u"י"},
                                         NumeralCase{11, u"יא"}, NumeralCase{14, u"יד"}, NumeralCase{15, u"טו"},
                                         NumeralCase{16, u"טז"}, NumeralCase{17, u"יז"}, NumeralCase{20, u"כ"},
                                         NumeralCase{41, u"מא"}, NumeralCase{99, u"צט"}, NumeralCase{100, u"ק"},
                                         NumeralCase{115, u"קטו"}, NumeralCase{116, u"קטז"},
                                         NumeralCase{119, u"קיט"}, NumeralCase{150, u"קנ"}, NumeralCase{176, u"קעו"},
                                         NumeralCase{400, u"ת"}, NumeralCase{515, u"תקטו"},
                                         NumeralCase{900, u"תתק"}, NumeralCase{999, u"תתקצט"}),
                         [](const testing::TestParamInfo<NumeralCase>& info) {
                             // Names each case by its number, such as Number119.
                             return "Number" + std::to_string(info.param.number);
                         });

TEST(HebrewNumeral, IsEmptyOutsideTheNumbersItCanWrite)
{
    EXPECT_EQ(HebrewNumeral(0), u"");
    EXPECT_EQ(HebrewNumeral(-3), u"");
    EXPECT_EQ(HebrewNumeral(1000), u"");
}

TEST(HebrewNumeralWithMarks, PutsAGereshAfterOneLetterAndGershayimBeforeTheLast)
{
    // A single letter takes a geresh after it; longer numerals take gershayim before the last
    // letter, so 785 becomes תשפ״ה, and 0 stays empty.
    const NumeralCase cases[] = {
        {1, u"א׳"}, {9, u"ט׳"}, {15, u"ט״ו"}, {26, u"כ״ו"}, {30, u"ל׳"}, {400, u"ת׳"}, {785, u"תשפ״ה"}, {0, u""},
    };
    for (const NumeralCase& c : cases) {
        EXPECT_EQ(HebrewNumeralWithMarks(c.number), c.numeral) << c.number;
    }
}

} // namespace
