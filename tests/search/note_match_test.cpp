/*
 * Table-driven tests for MatchNoteText and NotePattern. MatchNoteText takes a note's UTF-16 text
 * and a reading-order pattern, and reports where the leftmost match starts and how many text units
 * it covers. The cases show several rules. Hebrew points, cantillation and direction marks are
 * passed over in either string. Latin case is ignored even under EXACT. Final letters count as the
 * plain ones only when the first option is set. The maqaf matches a hyphen, and * and ? stay
 * within one line. NotePattern turns the Find All edit's display-order text into a reading-order
 * pattern under each letter mapping.
 */
#include "search/note_match.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_encoding.h"
#include "search/search_engine.h"
#include "state/app_state.h"

namespace {

// The first flag folds final letters into the plain ones and the second keeps matches to whole
// words; WORDS here sets both.
constexpr SearchOptions FOLD = {true, false};
constexpr SearchOptions EXACT = {false, false};
constexpr SearchOptions WORDS = {true, true};
// Serves both as a case's "no match expected" start and as the start written into the result
// before each call.
constexpr size_t NO_MATCH = std::u16string::npos;

struct NoteMatchCase {
    const char* name;
    std::u16string text;
    std::u16string pattern; // reading order
    SearchOptions options;
    size_t start;           // NO_MATCH when nothing matches
    std::u16string matched; // the text's units the match covers
};

TEST(NoteMatch, ComparesTheWordsOfANoteAsReadNotAsStored)
{
    // In "points in the text are passed over", יְהוָה is six units with its points, so with the
    // space רֹעִי starts at 7 and covers five units. In "a later line", "first line" and its line
    // feed take 11 units, so "second" starts at 11.
    const NoteMatchCase cases[] = {
        {"plain Hebrew", u"יהוה רעי לא אחסר", u"רעי", FOLD, 5, u"רעי"},
        {"points in the text are passed over", u"יְהוָה רֹעִי לֹא", u"רעי", FOLD, 7, u"רֹעִי"},
        {"points in the pattern too", u"יהוה רעי", u"רֹעִי", FOLD, 5, u"רעי"},
        {"the last letter's points go with it", u"לְךָ שִׁיר", u"לך", FOLD, 0, u"לְךָ"},
        {"and the punctuation after it does not", u"שָׁלוֹם.", u"שלום", FOLD, 0, u"שָׁלוֹם"},
        {"cantillation", u"בְּרֵאשִׁ֖ית בָּרָא", u"בראשית", FOLD, 0, u"בְּרֵאשִׁ֖ית"},
        {"direction marks", u"רע\u200Fי", u"רעי", FOLD, 0, u"רע\u200Fי"},
        {"Latin in either case", u"The Lord is my Shepherd", u"shepherd", FOLD, 15, u"Shepherd"},
        {"capitals in the pattern", u"The Lord is my Shepherd", u"LORD", EXACT, 4, u"Lord"},
        {"Latin-1 capitals", u"Über alles", u"über", FOLD, 0, u"Über"},
        {"a final letter as the plain one", u"שלום", u"שלומ", FOLD, 0, u"שלום"},
        {"finals kept apart when asked", u"שלום", u"שלומ", EXACT, NO_MATCH, u""},
        {"the leftmost match", u"רעים רעי", u"רעי", FOLD, 0, u"רעי"},
        {"a whole word only", u"רעים רעי", u"רעי", WORDS, 5, u"רעי"},
        {"punctuation ends a word", u"(רעי), שלום", u"רעי", WORDS, 1, u"רעי"},
        {"a maqaf is a hyphen", u"כָּל־הָאָרֶץ", u"כל-הארץ", FOLD, 0, u"כָּל־הָאָרֶץ"},
        {"and a word's edge", u"כָּל־הָאָרֶץ", u"כל", WORDS, 0, u"כָּל"},
        {"any run", u"green pastures", u"gr*s", FOLD, 0, u"green pas"},
        {"any one", u"green pastures", u"p?st", FOLD, 6, u"past"},
        {"a leading star adds nothing", u"green pastures", u"*past", FOLD, 6, u"past"},
        {"a later line", u"first line\nsecond", u"second", FOLD, 11, u"second"},
        {"no match across lines", u"first line\nsecond", u"line*sec", FOLD, NO_MATCH, u""},
        {"nothing to compare", u"anything", u"**", FOLD, NO_MATCH, u""},
        {"not there", u"יהוה רעי", u"אחסר", FOLD, NO_MATCH, u""},
        {"an empty note", u"", u"א", FOLD, NO_MATCH, u""},
    };
    for (const NoteMatchCase& c : cases) {
        // The result starts out as NO_MATCH, so a call that reports a match must have written its
        // own start.
        NoteTextMatch match{NO_MATCH, 0};
        const bool found = MatchNoteText(c.text, c.pattern, c.options, &match);
        EXPECT_EQ(found, c.start != NO_MATCH) << c.name;
        // Both must agree before the result is read, because substr would throw if it were handed
        // an unwritten NO_MATCH start.
        if (found && c.start != NO_MATCH) {
            EXPECT_EQ(match.start, c.start) << c.name;
            // The covered units are cut from the text itself, so each expected string must carry
            // the same points and marks, as the direction-mark case does.
            EXPECT_EQ(Utf16ToUtf8(c.text.substr(match.start, match.length)), Utf16ToUtf8(c.matched)) << c.name;
        }
    }
}

struct PatternCase {
    const char* name;
    std::u16string edit; // as the Find All edit holds it: display order
    int32_t base;
    std::u16string pattern;
};

TEST(NotePattern, TurnsTheEditsTextIntoWhatWasTyped)
{
    // NotePattern reverses display order into reading order for Latin too, so "drehpehs" becomes
    // "shepherd". In the last case a display-order cut before reversing would leave only 'a's,
    // while reversing first would keep "zz" in front; the expected result is the first.
    const PatternCase cases[] = {
        {"Hebrew", u"יער", FONT_ASCII_BASE_UNICODE, u"רעי"},
        {"Latin stays Latin", u"drehpehs", FONT_ASCII_BASE_UNICODE, u"shepherd"},
        {"the Latin letters' mapping", u"cba", FONT_ASCII_BASE_LATIN, u"אבג"},
        {"the 8-bit mapping", u"\u00E2\u00E1\u00E0", FONT_ASCII_BASE_8BIT, u"אבג"},
        {"a run of spaces keeps one", u"ב   א", FONT_ASCII_BASE_UNICODE, u"א ב"},
        {"wildcards", u"ב*?א", FONT_ASCII_BASE_UNICODE, u"א?*ב"},
        {"brackets as typed", u")x(", FONT_ASCII_BASE_UNICODE, u"(x)"},
        {"the pattern's limit", std::u16string(40, u'a') + u"zz", FONT_ASCII_BASE_UNICODE,
         std::u16string(SEARCH_PATTERN_LIMIT, u'a')},
    };
    // Both sides are compared as UTF-8 strings.
    for (const PatternCase& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(NotePattern(c.edit, c.base)), Utf16ToUtf8(c.pattern)) << c.name;
    }
}

} // namespace
