/*
 * Checks the paper size in two ways: PaperOfLocale on single locale names, then PaperOfEnvironment
 * after LC_ALL, LC_PAPER and LANG are set through setenv. The second test clears all three when
 * done, so later tests see none of them.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/paper.h"

namespace {

struct PaperCase {
    const char* locale;
    Paper paper;
};

TEST(PaperTest, LetterWhereTheCountryUsesItA4Elsewhere)
{
    // The country must stand whole after the underscore: en_USA and en_U fall to A4, while an
    // encoding or an @ modifier after US still gives Letter.
    const PaperCase cases[] = {
        {"en_US.UTF-8", Paper::LETTER}, {"en_CA.UTF-8", Paper::LETTER}, {"fr_CA", Paper::LETTER},
        {"es_MX.utf8", Paper::LETTER},  {"en_US", Paper::LETTER},       {"en_US@euro", Paper::LETTER},
        {"he_IL.UTF-8", Paper::A4},     {"en_GB.UTF-8", Paper::A4},     {"de_DE", Paper::A4},
        {"C", Paper::A4},               {"C.UTF-8", Paper::A4},         {"POSIX", Paper::A4},
        {"", Paper::A4},                {"en_USA", Paper::A4},          {"en_U", Paper::A4},
    };
    for (const PaperCase& c : cases) {
        EXPECT_EQ(PaperOfLocale(c.locale), c.paper) << c.locale;
    }
}

// LC_ALL overrides LC_PAPER, which overrides LANG; empty ones do not count.
TEST(PaperTest, TheEnvironmentInTheCLibrarysOrder)
{
    struct EnvironmentCase {
        const char* all;
        const char* paper;
        const char* lang;
        Paper expected;
    };
    const EnvironmentCase cases[] = {
        {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", Paper::LETTER},
        {"", "en_CA.UTF-8", "he_IL.UTF-8", Paper::LETTER},
        {"", "", "en_US.UTF-8", Paper::LETTER},
        {"he_IL.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Paper::A4},
        {"", "", "", Paper::A4},
    };
    for (const EnvironmentCase& c : cases) {
        // Each variable is set in every row, even to empty, so no value carries over from the row
        // before.
        setenv("LC_ALL", c.all, 1);
        setenv("LC_PAPER", c.paper, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(PaperOfEnvironment(), c.expected) << c.all << "|" << c.paper << "|" << c.lang;
    }
    unsetenv("LC_ALL");
    unsetenv("LC_PAPER");
    unsetenv("LANG");
}

} // namespace
