/*
 * Checks how SetSearchPattern turns a UTF-16 pattern into the byte string kept in
 * appState.searchString under each font letter base. Letters of the active mapping become 'a'
 * onward, other units keep their low 8 bits, and a run of spaces shrinks to one space. At most
 * SEARCH_PATTERN_LIMIT units are taken, in the order given. Each test writes appState.font and
 * appState.flags under an AppStateGuard member.
 */
#include <gtest/gtest.h>

#include <string>

#include "search/search_engine.h"
#include "state/app_state.h"
#include "store/letter_code.h"
#include "tests/support/app_state_guard.h"

namespace {

class SetSearchPatternTest : public ::testing::Test {
protected:
    AppStateGuard appStateGuard;
};

TEST_F(SetSearchPatternTest, MapsTheFontsLettersAndKeepsTheLastOfASpaceRun)
{
    struct Case {
        int32_t base;
        std::u16string text;
        std::string stored;
    };
    // Under the Unicode base U+05D0 maps to 'a' and U+05EA, 26 units on, maps to '{'. Under the
    // 8-bit base U+00E0 and U+00FA map the same way.
    const Case cases[] = {
        {FONT_ASCII_BASE_UNICODE, u"\u05D0\u05D1\u05EA", "ab{"},
        {FONT_ASCII_BASE_UNICODE, u"\u05D0*?\u05D1", "a*?b"},
        {FONT_ASCII_BASE_8BIT, u"\u00E0\u00FA", "a{"},
        {FONT_ASCII_BASE_LATIN, u"az{", "az{"},
        // Outside the mapping only the low 8 bits are kept: a Unicode letter under 224 is not a letter.
        {FONT_ASCII_BASE_8BIT, u"\u05D0", "\xD0"},
        {FONT_ASCII_BASE_UNICODE, u"a  b   c", "a b c"},
        {FONT_ASCII_BASE_UNICODE, u" a ", " a "},
        {FONT_ASCII_BASE_UNICODE, u"  ", " "},
        {FONT_ASCII_BASE_UNICODE, u"", ""},
    };
    for (const Case& c : cases) {
        appState.font.fontAsciiBase = c.base;
        SetSearchPattern(c.text.c_str());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(appState.searchString)), c.stored)
            << "base " << c.base << ", " << c.text.size() << " units";
    }
}

TEST_F(SetSearchPatternTest, TakesAtMostThirtyThreeUnitsAndIgnoresTheReversal)
{
    appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
    appState.flags = DEFAULT_FLAGS | REVERSE_FLAG;
    std::u16string text(SEARCH_PATTERN_LIMIT + 5, u'\u05D1');
    text[0] = u'\u05D0';
    SetSearchPattern(text.c_str());
    std::string stored(reinterpret_cast<const char*>(appState.searchString));
    ASSERT_EQ(stored.size(), static_cast<size_t>(SEARCH_PATTERN_LIMIT));
    EXPECT_EQ(stored.front(), 'a') << "taken in the order given";
    EXPECT_EQ(stored.back(), 'b');
}

} // namespace
