#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/find_all.h"
#include "search/search_engine.h"
#include "store/records.h"
#include "tests/support/article_builder.h"

namespace {

constexpr uint16_t PSALM_23 = 23;

struct Listed {
    Place place;
    std::u16string text;
    size_t markStart;
    size_t markLength;
};

std::vector<Listed> FindIn(ArticleBuilder& article, const std::string& pattern, SearchOptions options)
{
    // The article's bytes before its final 0, as the loader reports an article's length.
    const size_t length = article.FinishedBytes().size() - 1;
    const uint8_t* text = article.Finish();
    std::vector<Listed> found;
    std::string stored = pattern;
    FindAllInArticle(text, length, PSALM_23, reinterpret_cast<uint8_t*>(stored.data()), options,
                     [&found](const uint8_t* article, const FoundHit& hit) {
                         VerseLine line = VerseLineOfHit(article, hit);
                         found.push_back({hit.place, line.text, line.markStart, line.markLength});
                     });
    return found;
}

// Verses are stored in display order: "א אב גד:" (number, space, text) as ":dc ba a".
TEST(FindAllTest, ListsVersesInReadingOrderWithoutTheirNumbers)
{
    ArticleBuilder article;
    article.Add(HEADING_FLAGS, "a b");
    article.Add(SUBHEADING_FLAGS, "a");
    article.Add(VERSE_FLAGS, ":dc ba a");
    article.Add(VERSE_FLAGS, ":ca ba b");
    std::vector<Listed> found = FindIn(article, "a", {false, false});

    // The headings and the verse numbers hold alefs too; only the verses' text is listed, in
    // reading order, the second verse twice.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].place, (Place{0, PSALM_23, 1, 1}));
    EXPECT_EQ(found[0].text, u"אב גד:");
    EXPECT_EQ(found[0].markStart, 0u);
    EXPECT_EQ(found[1].place, (Place{0, PSALM_23, 2, 2}));
    EXPECT_EQ(found[1].text, u"אב אג:");
    EXPECT_EQ(found[1].markStart, 0u);
    EXPECT_EQ(found[2].place, (Place{0, PSALM_23, 2, 2}));
    EXPECT_EQ(found[2].markStart, 3u);
    for (const Listed& hit : found) {
        EXPECT_EQ(hit.markLength, 1u);
    }
}

TEST(FindAllTest, MarksTheWholeMatchAndGoesOnBelowIt)
{
    ArticleBuilder article;
    // Reading "ב בגד בגד:"
    article.Add(VERSE_FLAGS, ":dcb dcb b");
    // "בג*ד" in display order; the star makes a match longer than the pattern's letters.
    std::vector<Listed> found = FindIn(article, "d*b", {false, false});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].markStart, 0u);
    EXPECT_EQ(found[0].markLength, 3u);
    EXPECT_EQ(found[1].markStart, 4u);
    EXPECT_EQ(found[1].markLength, 3u);
}

TEST(FindAllTest, WholeWordsStopAtTheVerseNumber)
{
    ArticleBuilder article;
    // Reading "א אב:" and "ב אב א:": a whole-word alef only in the second verse's text.
    article.Add(VERSE_FLAGS, ":ba a");
    article.Add(VERSE_FLAGS, ":a ba b");
    std::vector<Listed> found = FindIn(article, "a", {false, true});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].place, (Place{0, PSALM_23, 2, 2}));
    EXPECT_EQ(found[0].markStart, 3u);
}

} // namespace
