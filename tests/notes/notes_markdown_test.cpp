/*
 * Tests converting notes to Markdown and back, and to HTML, with the shipped book module installed
 * so that headings are checked against real verse counts. A round trip keeps each note's content
 * in order. Written Markdown must match exact bytes. Faulty input must name its line and return no
 * notes. HTML must escape every special character.
 */
#include "notes/notes_markdown.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "notes/notes_html.h"
#include "awkward_notes.h"
#include "notes_folder.h"
#include "platform/text_encoding.h"
#include "resources/book_module.h"
#include "state/app_state.h"

namespace {

constexpr uint16_t PSALMS = 0;
constexpr uint16_t PROVERBS = 1;
constexpr uint16_t SONG_OF_SONGS = 3;

class NotesMarkdownTest : public testing::Test {
protected:
    // Places are read back against the verses of the book the program ships.
    void SetUp() override { appState.instance = &BOOK_MODULE; }
};

TEST_F(NotesMarkdownTest, ReadsBackExactlyWhatItWrites)
{
    std::vector<Note> notes = AwkwardNotes();
    std::string markdown = NotesToMarkdown(notes);
    std::vector<Note> read;
    std::string error;
    // The Markdown is printed on failure so that the text that could not be read is visible.
    ASSERT_TRUE(NotesFromMarkdown(markdown, &read, &error)) << error << "\n" << markdown;
    ASSERT_EQ(read.size(), notes.size()) << markdown;
    // The notes are compared index by index, so the reader must keep the writer's order as well as
    // the content.
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_TRUE(read[i].SameContent(notes[i]))
            << "note " << i << ": title '" << Utf16ToUtf8(read[i].title) << "' text '" << Utf16ToUtf8(read[i].text)
            << "'";
    }
}

TEST_F(NotesMarkdownTest, WritesAHeadingPerPlaceAndEscapesTheText)
{
    std::vector<Note> notes = {
        MakeNote({PSALMS, 23, 1, 1}, u"רועה", u"# one\ntwo *three*"),
        MakeNote({PSALMS, 23, 1, 3}, u"", u"1. x"),
    };
    // Each note starts with a level-one heading for its place, and a range of verses 1 to 3 gets a
    // dash. A title becomes a level-two heading, and an empty title writes none. A blank line
    // comes before the text. The marks #, * and "1." are escaped with a backslash, and a newline
    // inside the text becomes a trailing backslash.
    EXPECT_EQ(NotesToMarkdown(notes), "# תהלים כג:א\n"
                                      "## רועה\n"
                                      "\n"
                                      "\\# one\\\n"
                                      "two \\*three\\*\n"
                                      "\n"
                                      "# תהלים כג:א-ג\n"
                                      "\n"
                                      "1\\. x\n"
                                      "\n");
}

TEST_F(NotesMarkdownTest, ReadsAHandEditedFile)
{
    // This hand-written input has leading bytes before the first heading, CRLF line ends, a Latin
    // heading, a space instead of a colon in the second heading, and no blank line before the
    // first text. All of it must be accepted.
    std::string markdown = "\xEF\xBB\xBF\r\n"
                           "# Ps 23:1\r\n"
                           "## by hand\r\n"
                           "first\\\r\n"
                           "second\r\n"
                           "# משלי ג ה-ו\r\n"
                           "\r\n"
                           "בטח\r\n";
    std::vector<Note> read;
    std::string error;
    ASSERT_TRUE(NotesFromMarkdown(markdown, &read, &error)) << error;
    ASSERT_EQ(read.size(), 2u);
    // The trailing backslash after "first" joins the two lines with a newline, which is the same
    // mark the writer uses for a break.
    EXPECT_TRUE(read[0].SameContent(MakeNote({PSALMS, 23, 1, 1}, u"by hand", u"first\nsecond")));
    EXPECT_TRUE(read[1].SameContent(MakeNote({PROVERBS, 3, 5, 6}, u"", u"בטח")));
}

struct BadCase {
    const char* markdown;
    const char* error; // the start of the message
};

TEST_F(NotesMarkdownTest, NamesTheLineItCannotRead)
{
    const BadCase cases[] = {
        {"text before any heading\n", "line 1: "},
        {"# תהלים כג:א\n\nfine\n\n# no such book 3:4\n\ntext\n", "line 5: "},
        {"# תהלים כג:ט\n\nPsalm 23 has six verses\n", "line 1: "},
        {"# תהלים כג\n\na whole chapter\n", "line 1: a note belongs to a verse"},
    };
    for (const BadCase& c : cases) {
        std::vector<Note> read;
        std::string error;
        EXPECT_FALSE(NotesFromMarkdown(c.markdown, &read, &error)) << c.markdown;
        // rfind from position 0 returns 0 exactly when error starts with c.error, so this is a
        // prefix check.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.markdown << " -> " << error;
        // A failure returns no notes at all, not even the valid note read before the bad heading
        // in the second case.
        EXPECT_TRUE(read.empty());
    }
}

TEST_F(NotesMarkdownTest, WritesRightToLeftHtmlWithEverythingEscaped)
{
    std::vector<Note> notes = {
        MakeNote({PSALMS, 23, 1, 1}, u"<i>כותרת</i>", u"a & b\n\"quoted\" 'single' <script>"),
        MakeNote({SONG_OF_SONGS, 2, 1, 2}, u"", u"אני חבצלת"),
    };
    std::string html = NotesToHtml(notes);
    // The page declares Hebrew and right-to-left direction for the whole document.
    EXPECT_NE(html.find("<html lang=\"he\" dir=\"rtl\">"), std::string::npos) << html;
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << html;
    // Title and text are both escaped: <, >, &, and double and single quotes become entities. A
    // newline in the text becomes <br> followed by a newline.
    EXPECT_NE(html.find("<h2>תהלים כג:א</h2>\n<h3>&lt;i&gt;כותרת&lt;/i&gt;</h3>\n"
                        "<p>a &amp; b<br>\n&quot;quoted&quot; &#39;single&#39; &lt;script&gt;</p>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<h2>שיר השירים ב:א-ב</h2>\n<p>אני חבצלת</p>"), std::string::npos) << html;
    // No raw script tag from the note survives anywhere in the page.
    EXPECT_EQ(html.find("<script>"), std::string::npos);
}

} // namespace
