/*
 * Runs the book compiler's command on sources written into a private temporary folder, then checks
 * the exit code, the exact error line and what is left in the folder. The parameterized cases feed
 * one bad source each, covering characters outside the letter code, malformed UTF-8, chapters and
 * verses out of order or missing, group ranges, stray lines, an oversized article and the wrong
 * chapter count. Each case expects the same message shape and expects the source to be the only
 * file left. The remaining tests cover an unreadable source, a successful compile of the real book
 * source, a symbolic link placed at the temporary name, and an output folder that does not exist.
 */
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_replace.h"
#include "tools/book/commands.h"
#include "tools/book/file_io.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // mkdtemp replaces the six X's inside the buffer, so the pattern must be a writable
        // string; it also creates the folder.
        std::string pattern = (fs::temp_directory_path() / "orvanel-book-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // remove_all deletes the folder with everything in it; a symbolic link inside is removed
    // itself, not its target.
    ~ScratchFolder() { fs::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Counts the entries directly in the folder, links included, without going into subfolders.
    int FileCount() const { return static_cast<int>(std::distance(fs::directory_iterator(path_), {})); }

private:
    fs::path path_;
};

struct ErrorCase {
    const char* name;
    std::string source;
    // The expected error line is "orvanel-book: ", then the source path, then this text.
    std::string message; // after the source's path
};

std::string LongVerse()
{
    // A single verse of 70000 letters makes its article longer than the 65535 bytes a resource
    // holds.
    return "book שיר\ngroup 1-1\nchapter 1\n1 " + std::string(70000, 'A') + "\n";
}

class CompileErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(CompileErrorTest, NamesThePlaceAndWritesNothing)
{
    ScratchFolder folder;
    const std::string sourcePath = folder.File("book.txt");
    std::string error;
    // The source is written first, so the folder starts with exactly one file.
    ASSERT_TRUE(ReplaceFileContent(sourcePath, GetParam().source, error)) << error;
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(RunCompile(sourcePath, folder.File("book.cpp"), out, err), EXIT_ERROR);

    EXPECT_EQ(err.str(), "orvanel-book: " + sourcePath + GetParam().message + "\n");
    // A count of 1 shows the compile left neither the output nor a temporary file behind.
    EXPECT_EQ(folder.FileCount(), 1); // the source alone: no output, no temporary file
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CompileErrorTest,
    testing::Values(
        ErrorCase{"LatinSmallLetter", "book תהלים\ngroup 1-1\nchapter 1\n1 אשרי the man\n",
                  ":4: תהלים, chapter 1, verse 1: the character \"t\" (U+0074) has no place in the letter code"},
        ErrorCase{"Tab", "book תהלים\ngroup 1-1\nchapter 1\n1 אשרי\tהאיש\n",
                  ":4: תהלים, chapter 1, verse 1: the character U+0009 has no place in the letter code"},
        ErrorCase{"Vowel", "book תהלים\ngroup 1-1\nchapter 1\n1 אַשרי\n",
                  ":4: תהלים, chapter 1, verse 1: the character \"\xD6\xB7\" (U+05B7) has no place in the letter code"},
        ErrorCase{"BadUtf8", "book תהלים\ngroup 1-1\nchapter 1\n1 א\xFF\n",
                  ":4: תהלים, chapter 1, verse 1: the character \"\xEF\xBF\xBD\" (U+FFFD) has no place in the letter code"},
        // Overlong forms are no characters: C0 AF would otherwise read as "/", E0 80 80 as NUL.
        ErrorCase{"OverlongSlash", "book תהלים\ngroup 1-1\nchapter 1\n1 א\xC0\xAF\n",
                  ":4: תהלים, chapter 1, verse 1: the character \"\xEF\xBF\xBD\" (U+FFFD) has no place in the letter code"},
        ErrorCase{"OverlongNul", "book תהלים\ngroup 1-1\nchapter 1\n1 א\xE0\x80\x80\n",
                  ":4: תהלים, chapter 1, verse 1: the character \"\xEF\xBF\xBD\" (U+FFFD) has no place in the letter code"},
        ErrorCase{"OverlongFourBytes", "book תהלים\ngroup 1-1\nchapter 1\n1 א\xF0\x8F\xBF\xBF\n",
                  ":4: תהלים, chapter 1, verse 1: the character \"\xEF\xBF\xBD\" (U+FFFD) has no place in the letter code"},
        ErrorCase{"BookName", "book Psalms\n", ":1: Psalms: the character \"s\" (U+0073) has no place in the letter code"},
        ErrorCase{"PartTitle", "book תהלים\npart 1-1 ספר ~\n",
                  ":2: תהלים: the character \"~\" (U+007E) has no place in the letter code"},
        ErrorCase{"ChapterMissing", "book משלי\ngroup 1-3\nchapter 1\n1 א\nchapter 3\n1 ב\n",
                  ":5: משלי, chapter 3: chapter 2 is missing"},
        ErrorCase{"FirstChapterMissing", "book משלי\ngroup 1-2\nchapter 2\n1 א\n",
                  ":3: משלי, chapter 2: chapter 1 is missing"},
        ErrorCase{"ChapterRepeated", "book משלי\ngroup 1-1\nchapter 1\n1 א\nchapter 1\n1 ב\n",
                  ":5: משלי, chapter 1: chapter 1 comes out of order"},
        ErrorCase{"VerseMissing", "book משלי\ngroup 1-1\nchapter 1\n1 א\n3 ב\n",
                  ":5: משלי, chapter 1, verse 3: verse 2 is missing"},
        ErrorCase{"VerseEmpty", "book משלי\ngroup 1-1\nchapter 1\n1 \n", ":4: משלי, chapter 1, verse 1: the verse is empty"},
        ErrorCase{"ChapterWithoutVerses", "book משלי\ngroup 1-2\nchapter 1\nchapter 2\n1 א\n",
                  ":3: משלי, chapter 1: the chapter has no verses"},
        ErrorCase{"LastChapterWithoutVerses", "book משלי\ngroup 1-1\nchapter 1\n",
                  ":3: משלי, chapter 1: the chapter has no verses"},
        ErrorCase{"BookWithoutChapters", "book משלי\nbook קהלת\n", ":1: משלי: the book has no chapters"},
        ErrorCase{"GroupGap", "book קהלת\ngroup 1-1\ngroup 3-3\nchapter 1\n1 א\nchapter 2\n1 א\nchapter 3\n1 א\n",
                  ":3: קהלת: the group starts at chapter 3 where chapter 2 comes next"},
        ErrorCase{"GroupPastTheEnd", "book קהלת\ngroup 1-2\nchapter 1\n1 א\n",
                  ":2: קהלת: the group reaches chapter 2 but the book ends at chapter 1"},
        ErrorCase{"ChaptersInNoGroup", "book קהלת\ngroup 1-1\nchapter 1\n1 א\nchapter 2\n1 א\n",
                  ":1: קהלת: chapters 2-2 are in no group"},
        ErrorCase{"GroupBackwards", "book קהלת\ngroup 3-1\n", ":2: קהלת: a group needs a run of chapters such as 1-41"},
        ErrorCase{"VerseBeforeChapter", "book קהלת\n1 א\n", ":2: קהלת: a verse before the first chapter"},
        ErrorCase{"ChapterBeforeBook", "chapter 1\n", ":1: a chapter before the first book"},
        ErrorCase{"UnknownLine", "# comment\n\nbok קהלת\n",
                  ":3: a line that is neither a verse nor book, part, group or chapter"},
        ErrorCase{"NumberOutOfRange", "book קהלת\ngroup 1-1\nchapter 1000\n", ":3: קהלת: a chapter needs its number"},
        ErrorCase{"TextTooLong", LongVerse(),
                  ":3: שיר, chapter 1: the article does not fit its resource: the text is too long: 70022 bytes "
                  "where at most 65535 fit"},
        ErrorCase{"TooFewChapters", "book שיר\ngroup 1-1\nchapter 1\n1 א\n",
                  ": the reader is built for 201 chapters and the source holds 1"},
        ErrorCase{"Empty", "# nothing\n", ": the source holds no book"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(Compile, ReportsASourceThatCannotBeRead)
{
    ScratchFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    // The source does not exist, so only the part of the message after the path is checked.
    EXPECT_EQ(RunCompile(folder.File("missing.txt"), folder.File("book.cpp"), out, err), EXIT_ERROR);
    EXPECT_NE(err.str().find(folder.File("missing.txt") + ": cannot be read"), std::string::npos) << err.str();
    // Nothing was created, not even the output or a temporary file.
    EXPECT_EQ(folder.FileCount(), 0);
}

TEST(Compile, WritesTheModuleAndNoTemporaryFile)
{
    ScratchFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    // ORVANEL_BOOK_SOURCE is the real book source, which the build supplies as a macro.
    ASSERT_EQ(RunCompile(ORVANEL_BOOK_SOURCE, folder.File("book.cpp"), out, err), EXIT_OK) << err.str();
    EXPECT_EQ(folder.FileCount(), 1);
    std::string emitted;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(folder.File("book.cpp"), emitted, error));
    EXPECT_NE(emitted.find("#include \"resources/book_module.h\""), std::string::npos);
    // The emitted module lists resources 1001 and 32767, has none named RESOURCE_1202, and reports
    // 202 resources on standard output.
    EXPECT_NE(emitted.find("{1001, RESOURCE_TYPE_RCDATA, RESOURCE_1001, sizeof RESOURCE_1001},"), std::string::npos);
    EXPECT_NE(emitted.find("{32767, RESOURCE_TYPE_RCDATA, RESOURCE_32767, sizeof RESOURCE_32767},"), std::string::npos);
    EXPECT_EQ(emitted.find("RESOURCE_1202"), std::string::npos);
    EXPECT_NE(out.str().find("202 resources"), std::string::npos) << out.str();
}

// Someone who can write to the output's folder plants a link where a fixed temporary name would
// be; the compiler's temporary file is a fresh one, so the link's target is never written.
TEST(Compile, APlantedLinkBesideTheOutputIsNotFollowed)
{
    ScratchFolder folder;
    const std::string victim = folder.File("victim");
    std::string error;
    ASSERT_TRUE(ReplaceFileContent(victim, "keep", error)) << error;
    // The link takes the name the output would have with ".partial" added, pointing at a file that
    // must keep its content.
    fs::create_symlink(victim, folder.File("book.cpp.partial"));
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCompile(ORVANEL_BOOK_SOURCE, folder.File("book.cpp"), out, err), EXIT_OK) << err.str();
    std::string kept;
    ASSERT_TRUE(ReadWholeFile(victim, kept, error));
    EXPECT_EQ(kept, "keep");
    // The output is a regular file with content, so the link was not renamed into its place.
    EXPECT_FALSE(fs::is_symlink(folder.File("book.cpp")));
    EXPECT_GT(fs::file_size(folder.File("book.cpp")), 0u);
    // Three entries means the temporary file is gone and the link is still there, untouched.
    EXPECT_EQ(folder.FileCount(), 3); // the victim, the link and the output
}

TEST(Compile, LeavesNothingWhenTheOutputCannotBeWritten)
{
    ScratchFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    // The output would go in a folder that does not exist, so no temporary file can be created
    // beside it.
    const std::string outPath = folder.File("missing-folder/book.cpp");
    EXPECT_EQ(RunCompile(ORVANEL_BOOK_SOURCE, outPath, out, err), EXIT_ERROR);
    EXPECT_NE(err.str().find("no temporary file can be created"), std::string::npos) << err.str();
    // The failed compile leaves the scratch folder empty.
    EXPECT_EQ(folder.FileCount(), 0);
}

} // namespace
