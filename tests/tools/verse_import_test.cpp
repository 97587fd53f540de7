#include "tools/book/verse_import.h"

#include <string>

#include <gtest/gtest.h>

#include "tools/book/book_source.h"

namespace {

constexpr const char* HEADER = "book\tchapter\tverse\ttext\n";

TEST(VerseImport, WritesBooksDivisionsChaptersAndVerses)
{
    // The first book gets its division as a part line. The second has no known divisions and gets
    // groups of ten chapters, so twelve chapters make 1-10 and 11-12.
    std::string table = std::string(HEADER) + "תהלים\t1\t1\tאשרי-האיש:\n"
                                              "תהלים\t1\t2\tכי אם:\n"
                                              "תהלים\t2\t1\tלמה:\n";
    for (int chapter = 1; chapter <= 12; ++chapter) {
        // These rows end in CRLF; the expected source shows the carriage return gone from the
        // verse text.
        table += "איוב\t" + std::to_string(chapter) + "\t1\tאיש:\r\n";
    }
    std::string source;
    std::string error;
    ASSERT_TRUE(ImportVerses(table, "verses.tsv", source, error)) << error;

    // A blank line goes before each chapter, and each verse is written as its number, a space and
    // its text.
    EXPECT_NE(source.find("\nbook תהלים\npart 1-2 ספר ראשון\n\nchapter 1\n1 אשרי-האיש:\n2 כי אם:\n\nchapter 2\n1 למה:\n"),
              std::string::npos)
        << source;
    EXPECT_NE(source.find("\nbook איוב\ngroup 1-10\ngroup 11-12\n\nchapter 1\n1 איש:\n"), std::string::npos) << source;

    // The written source must parse back with two chapters in the first book and twelve in the
    // second.
    BookSource parsed;
    ASSERT_TRUE(ParseBookSource(source, "book.txt", parsed, error)) << error;
    ASSERT_EQ(parsed.books.size(), 2u);
    EXPECT_EQ(parsed.books[0].chapters.size(), 2u);
    EXPECT_EQ(parsed.books[1].chapters.size(), 12u);
}

// 999 is the last chapter the compiler takes; the groups of a book without known divisions stop there.
TEST(VerseImport, TheLastNumeralIsTaken)
{
    const std::string table = std::string(HEADER) + "איוב\t999\t999\tאיש:\n";
    std::string source;
    std::string error;
    ASSERT_TRUE(ImportVerses(table, "verses.tsv", source, error)) << error;
    // The single row at 999 makes the group 991-999, which ends at 999 rather than 1000.
    EXPECT_NE(source.find("group 991-999\n\nchapter 999\n999 איש:\n"), std::string::npos) << source;
    EXPECT_EQ(source.find("group 1001"), std::string::npos);
}

struct BadTableCase {
    const char* name;
    std::string table;
    std::string error;
};

class VerseImportErrorTest : public testing::TestWithParam<BadTableCase> {};

TEST_P(VerseImportErrorTest, NamesTheLine)
{
    std::string source;
    std::string error;
    EXPECT_FALSE(ImportVerses(GetParam().table, "verses.tsv", source, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, VerseImportErrorTest,
    testing::Values(
        BadTableCase{"WrongHeader", "book\tverse\ttext\n",
                     "verses.tsv:1: the header must name the columns book, chapter, verse and text"},
        BadTableCase{"MissingField", std::string(HEADER) + "תהלים\t1\tאשרי\n",
                     "verses.tsv:2: a row needs a book, a chapter number, a verse number and a text, separated by tabs"},
        BadTableCase{"ChapterNotANumber", std::string(HEADER) + "תהלים\t1\t1\tא\nתהלים\tב\t1\tא\n",
                     "verses.tsv:3: a row needs a book, a chapter number, a verse number and a text, separated by tabs"},
        BadTableCase{"ChapterAtTheLargestInt", std::string(HEADER) + "איוב\t2147483647\t1\tא\n",
                     "verses.tsv:2: chapter and verse numbers go up to 999, the last one the reader can show"},
        BadTableCase{"ChapterOfEightDigits", std::string(HEADER) + "איוב\t99999999\t1\tא\n",
                     "verses.tsv:2: chapter and verse numbers go up to 999, the last one the reader can show"},
        BadTableCase{"ChapterPastTheNumerals", std::string(HEADER) + "תהלים\t1\t1\tא\nתהלים\t1000\t1\tא\n",
                     "verses.tsv:3: chapter and verse numbers go up to 999, the last one the reader can show"},
        BadTableCase{"VersePastTheNumerals", std::string(HEADER) + "איוב\t1\t1000\tא\n",
                     "verses.tsv:2: chapter and verse numbers go up to 999, the last one the reader can show"},
        BadTableCase{"ChapterPastTheInt", std::string(HEADER) + "איוב\t2147483648\t1\tא\n",
                     "verses.tsv:2: a row needs a book, a chapter number, a verse number and a text, separated by tabs"},
        BadTableCase{"NoVerses", HEADER, "verses.tsv: the table holds no verse"}),
    [](const testing::TestParamInfo<BadTableCase>& info) { return info.param.name; });

} // namespace
