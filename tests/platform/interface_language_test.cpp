/*
 * Checks InterfaceLanguageOf against a table of rows, each giving the language argument, LC_ALL,
 * LC_MESSAGES and LANG, with null for unset, and the interface language expected; a failing row
 * prints its four values, with '-' for null.
 */
#include <gtest/gtest.h>

#include "platform/translation.h"

namespace {

struct LanguageCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    InterfaceLanguage expected;
};

TEST(LocaleLanguageTest, TheLocaleChoosesTheLanguage)
{
    const auto HE = InterfaceLanguage::HEBREW;
    const auto EN = InterfaceLanguage::ENGLISH;
    // Rows show the first Hebrew or English entry of a colon list deciding, an empty LC_ALL not
    // counting, and iw_IL counting as Hebrew while hr_HR and hebrew do not.
    const LanguageCase cases[] = {
        {nullptr, nullptr, nullptr, "he_IL.UTF-8", HE},
        {nullptr, nullptr, nullptr, "C", EN},
        {nullptr, nullptr, nullptr, nullptr, EN},
        {"he", nullptr, nullptr, "C.UTF-8", HE},
        {"fr:he", nullptr, nullptr, "C", HE},
        {"en:he", nullptr, nullptr, "he_IL.UTF-8", EN},
        {"fr", nullptr, nullptr, "he_IL.UTF-8", HE},
        {"", nullptr, nullptr, "he_IL", HE},
        {nullptr, "C", nullptr, "he_IL.UTF-8", EN},
        {nullptr, "", "he_IL.utf8", "C", HE},
        {nullptr, nullptr, nullptr, "iw_IL", HE},
        {nullptr, nullptr, nullptr, "hr_HR.UTF-8", EN},
        {nullptr, nullptr, nullptr, "hebrew", EN},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(InterfaceLanguageOf(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

} // namespace
