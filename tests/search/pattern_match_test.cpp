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

    const uint8_t* found = MatchPattern(begin, pattern, begin + c.paragraph.size(), &length);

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

TEST_F(SearchArticleTest, OneNodeForEveryRecord)
{
    ArticleBuilder article;
    article.Add(HEADING_FLAGS, "abc");
    article.Add(PARA_RULE_MASK, "");
    article.Add(VERSE_FLAGS, "d");
    const uint8_t* text = article.Finish();
    ParagraphSpan* list = SplitParagraphs(text);
    int count = 0;
    for (ParagraphSpan* node = list; node != nullptr; node = node->next) {
        EXPECT_EQ(*node->textEnd, 0);
        EXPECT_EQ(node->textEnd - ParagraphText(node->record),
                  static_cast<ptrdiff_t>(std::strlen(reinterpret_cast<const char*>(ParagraphText(node->record)))));
        ++count;
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(list->record, text);
    FreeParagraphs(list);

    const uint8_t empty[] = {0};
    EXPECT_EQ(SplitParagraphs(empty), nullptr);
}

} // namespace
