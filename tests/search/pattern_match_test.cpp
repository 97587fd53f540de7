#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "search/search_engine.h"
#include "state/app_state.h"
#include "store/records.h"
#include "tests/support/article_builder.h"

namespace {

constexpr int NO_HIT = -1;

// Patterns and paragraphs are written as stored: display order, the reading order's last
// character first. The scan runs from the end of the stored text towards its start.
struct MatchCase {
    const char* name;
    std::string paragraph;
    std::string pattern;
    int hit;    // index in the paragraph of the match's highest byte, or NO_HIT
    int length; // stored bytes the match covers
};

void PrintTo(const MatchCase& c, std::ostream* out)
{
    *out << c.name;
}

class PatternMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PatternMatch, FindsTheHighestMatchAndItsLength)
{
    const MatchCase& c = GetParam();
    // A record around the paragraph, so the bytes before its text are a record's as in a book.
    ArticleBuilder article;
    uint16_t start = article.Add(VERSE_FLAGS, c.paragraph);
    const uint8_t* text = article.Finish();
    const uint8_t* begin = text + start;
    uint8_t pattern[SEARCH_STRING_CAPACITY] = {};
    std::memcpy(pattern, c.pattern.data(), c.pattern.size());
    uint16_t length = 0xBEEF;

    // Finals folding changes nothing where the text and the pattern hold no final letters.
    for (bool fold : {false, true}) {
        const uint8_t* found = MatchPattern(begin, pattern, begin + c.paragraph.size(), &length, {fold, false});

        if (c.hit == NO_HIT) {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(length, 0xBEEF) << "written only on a match";
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found - begin, c.hit);
            EXPECT_EQ(length, c.length);
        }
        EXPECT_EQ(std::string(reinterpret_cast<char*>(pattern)), c.pattern) << "the cut at a star is undone";
    }
}

const MatchCase MATCH_CASES[] = {
    {"PlainWord", "xxabcxx", "abc", 4, 3},
    {"HighestOfTwo", "abcxabc", "abc", 6, 3},
    {"QuestionMarkAloneIsPlain", "abc", "?", NO_HIT, 0},
    {"QuestionMarkAloneMatchesItself", "a?c", "?", 1, 1},
    {"QuestionMarkInTheMiddle", "xabcx", "a?c", 3, 3},
    {"QuestionMarkMatchesASpace", "xa cx", "a?c", 3, 3},
    {"QuestionMarkBeforeAStarIsPlain", "xyza", "?*a", NO_HIT, 0},
    {"QuestionMarkBeforeAStarMatchesItself", "x?yza", "?*a", 4, 4},
    {"StarRunsToTheNearestB", "bxbya", "b*a", 4, 3},
    {"StarCoversEverythingBetween", "b12 3a", "b*a", 5, 6},
    {"StarExpandsToNothing", "xbax", "b*a", 2, 2},
    {"StarWithNoBLeftFailsTheParagraph", "ayyab", "b*a", NO_HIT, 0},
    {"StarEqualToTheTextIsPlain", "b*a", "b*a", 2, 3},
    {"TwoStars", "c1b22a", "c*b*a", 5, 6},
    {"SpacesMustMatchSpaces", "ab cd", "b c", 3, 3},
    {"LeadingSpaceNeedsASpace", "abc", " bc", NO_HIT, 0},
    {"TrailingSpaceFound", "ab c", "b ", 2, 2},
    {"PatternLongerThanTheParagraph", "bcd", "abcd", NO_HIT, 0},
    {"AnchorAtTheParagraphStart", "abc", "xa", NO_HIT, 0},
    // A star in the pattern's first byte (the end in reading order) matches the empty run, so
    // the match is what the bytes after it match, also at the end of the paragraph.
    {"StarFirstMatchesTheEmptyRun", "xbcx", "*bc", 2, 2},
    {"StarFirstAtTheParagraphsEnd", "bcxx", "*bc", 1, 2},
    {"StarAloneIsPlain", "abc", "*", NO_HIT, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, PatternMatch, ::testing::ValuesIn(MATCH_CASES),
                         [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

// Letter-code bytes of final letters and their plain forms: "k" ך and "l" כ, "n" ם and "o" מ,
// "p" ן and "q" נ, "t" ף and "u" פ, "v" ץ and "w" צ.
struct OptionCase {
    const char* name;
    std::string paragraph;
    std::string pattern;
    SearchOptions options;
    int hit;
    int length;
};

void PrintTo(const OptionCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr SearchOptions EXACT = {false, false};
constexpr SearchOptions FOLD = {true, false};
constexpr SearchOptions WORDS = {false, true};
constexpr SearchOptions BOTH = {true, true};

class MatchOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(MatchOptions, FoldsFinalsAndKeepsToWholeWords)
{
    const OptionCase& c = GetParam();
    ArticleBuilder article;
    uint16_t start = article.Add(VERSE_FLAGS, c.paragraph);
    const uint8_t* text = article.Finish();
    const uint8_t* begin = text + start;
    uint8_t pattern[SEARCH_STRING_CAPACITY] = {};
    std::memcpy(pattern, c.pattern.data(), c.pattern.size());
    uint16_t length = 0;

    const uint8_t* found = MatchPattern(begin, pattern, begin + c.paragraph.size(), &length, c.options);

    if (c.hit == NO_HIT) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found - begin, c.hit);
        EXPECT_EQ(length, c.length);
    }
}

const OptionCase OPTION_CASES[] = {
    {"FinalInTextPlainInPattern", "x nba x", "oba", FOLD, 4, 3},
    {"FinalInTextPlainInPatternExact", "x nba x", "oba", EXACT, NO_HIT, 0},
    {"PlainInTextFinalInPattern", "x oba x", "nba", FOLD, 4, 3},
    {"PlainInTextFinalInPatternExact", "x oba x", "nba", EXACT, NO_HIT, 0},
    {"FinalAnchorFindsPlain", "x abl x", "abk", FOLD, 4, 3},
    {"PlainAnchorFindsFinal", "x abk x", "abl", FOLD, 4, 3},
    {"HigherOfTheTwoSpellingsFirst", "abk abl", "abk", FOLD, 6, 3},
    {"HigherOfTheTwoSpellingsFirstTheOtherWay", "abl abk", "abl", FOLD, 6, 3},
    {"OnlyPairsFold", "x oba x", "pba", FOLD, NO_HIT, 0},
    {"NunPairFolds", "x qba x", "pba", FOLD, 4, 3},
    {"PePairFolds", "x tba x", "uba", FOLD, 4, 3},
    {"TsadiPairFolds", "x wba x", "vba", FOLD, 4, 3},
    {"InsideAWord", "xabcx", "abc", WORDS, NO_HIT, 0},
    {"InsideAWordWithoutTheOption", "xabcx", "abc", EXACT, 3, 3},
    {"BetweenSpaces", "x abc x", "abc", WORDS, 4, 3},
    {"AtHyphens", "x-abc-x", "abc", WORDS, 4, 3},
    {"AtTheVersesColon", ":abc x", "abc", WORDS, 3, 3},
    {"ParagraphEdges", "abc", "abc", WORDS, 2, 3},
    {"WordStartOnly", "abc xab", "ab", WORDS, NO_HIT, 0},
    {"LaterWholeWordAfterAPartOne", "abc xabc", "abc", WORDS, 2, 3},
    {"StarWithinAWord", "b1a x", "b*a", WORDS, 2, 3},
    {"StarReachingIntoAWord", "xb1a", "b*a", WORDS, NO_HIT, 0},
    {"FoldedWholeWord", "x nba-x", "oba", BOTH, 4, 3},
    {"FoldedInsideAWord", "xnba x", "oba", BOTH, NO_HIT, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, MatchOptions, ::testing::ValuesIn(OPTION_CASES),
                         [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

class SearchArticleTest : public ::testing::Test {
protected:
    void SetUp() override { std::memcpy(saved, appState.searchString, sizeof saved); }
    void TearDown() override { std::memcpy(appState.searchString, saved, sizeof saved); }

    void Pattern(const std::string& stored)
    {
        std::memset(appState.searchString, 0, sizeof appState.searchString);
        std::memcpy(appState.searchString, stored.data(), stored.size());
    }

    uint8_t saved[SEARCH_STRING_CAPACITY];
};

TEST_F(SearchArticleTest, NoMatchAcrossParagraphs)
{
    ArticleBuilder article;
    article.Add(HEADING_FLAGS, "xab");
    article.Add(VERSE_FLAGS, "cdy");
    const uint8_t* text = article.Finish();
    uint16_t length = 0;
    struct Case {
        const char* pattern;
        bool found;
    };
    for (Case c : {Case{"ab", true}, Case{"cd", true}, Case{"bc", false}, Case{"b?c", false}, Case{"b*c", false}}) {
        Pattern(c.pattern);
        EXPECT_EQ(SearchArticle(text, 0, &length) != 0, c.found) << c.pattern;
    }
}

TEST_F(SearchArticleTest, ScansOnFromTheResumeOffset)
{
    ArticleBuilder article;
    uint16_t first = article.Add(HEADING_FLAGS, "abab");
    article.Add(PARA_RIGHT_TO_LEFT | PARA_PLAIN, ""); // an empty record between
    uint16_t second = article.Add(VERSE_FLAGS, "xab");
    const uint8_t* text = article.Finish();
    Pattern("ab");
    struct Case {
        uint16_t from;
        uint16_t hit;
    };
    const Case cases[] = {
        {0, static_cast<uint16_t>(first + 3)},          // from the start: the first paragraph's end
        {static_cast<uint16_t>(first + 3), static_cast<uint16_t>(first + 3)}, // inclusive
        {static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 1)}, // within the paragraph
        {static_cast<uint16_t>(first + 4), static_cast<uint16_t>(first + 3)}, // at its closing 0
        {static_cast<uint16_t>(first + 0), static_cast<uint16_t>(second + 2)}, // past its last match
        {static_cast<uint16_t>(second + 1), 0},          // the anchor lies above the offset
        {0xFFFF, 0},                                      // beyond the article
    };
    for (const Case& c : cases) {
        uint16_t length = 0;
        EXPECT_EQ(SearchArticle(text, c.from, &length), c.hit) << "from " << c.from;
        if (c.hit != 0) {
            EXPECT_EQ(length, 2);
        }
    }
}

} // namespace
