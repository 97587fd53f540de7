/*
 * Tests copying a selection of Psalm 23 to the clipboard. CopyPageText puts the selected text on
 * the system clipboard as UTF-16 and on the desktop clipboard as RTF. Verse labels and headings go
 * only where selected, plus a citation placed as appState.citation asks. Expected texts are built
 * from the book's source file, so positions are found by searching verse text rather than written
 * as numbers. Each test sets a selection on the view, calls CopyPageText and reads both flavours
 * back.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "export/clipboard_export.h"
#include "export/rtf_writer.h"
#include "export/selection_copy.h"
#include "export/selection_text.h"
#include "platform/clipboard.h"
#include "resources/book_module.h"
#include "store/article_loader.h"
#include "store/records.h"
#include "store/verses.h"
#include "tests/export/article_fixture.h"
#include "view/article_view.h"

namespace {

constexpr uint16_t PSALM_23 = 23;
const std::string BREAK = RTF_PARAGRAPH_BREAK;
const std::u16string CRLF = u"\r\n";
const QString RTF_TYPE = QStringLiteral("text/rtf");

// A verse of Psalm 23 in reading order as the book's source in the repository has it, after its
// number.
std::u16string SourceVerse(int verse)
{
    // Scans for the line "chapter 23", then returns the rest of the line whose first word is the
    // verse number. The next "chapter " line ends the search, and "(missing)" makes an absent
    // verse show in the comparison that uses it.
    QFile source(QStringLiteral(ORVANEL_BOOK_SOURCE));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text));
    bool inChapter = false;
    while (!source.atEnd()) {
        const QString line = QString::fromUtf8(source.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("chapter "))) {
            if (inChapter) {
                break;
            }
            inChapter = line == QStringLiteral("chapter 23");
        } else if (inChapter && line.section(u' ', 0, 0) == QString::number(verse)) {
            return line.section(u' ', 1).toStdU16String();
        }
    }
    return u"(missing)";
}

// The copy of a selection of Psalm 23 from the embedded book, on the offscreen clipboard.
class SelectionCopyTest : public ExportStateTest {
protected:
    void SetUp() override
    {
        ExportStateTest::SetUp();
        appState.instance = &BOOK_MODULE;
        appState.currentArticle = PSALM_23;
        view.text = LoadArticle(PSALM_23, nullptr);
        ASSERT_NE(view.text, nullptr);
        // Cleared so that a check for "(none)", or an appended copy, starts from nothing left
        // behind by an earlier test.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override { std::free(view.text); }

    // The reading position of `count` characters into verse `verse`'s text, its label counted
    // ("א " is two).
    uint16_t VersePosition(int verse, int count) const
    {
        const uint8_t* record = FindVerseRecord(view.text, verse);
        // Offset of the verse's text from the start of the loaded chapter, plus count; selections
        // are given in these offsets.
        return static_cast<uint16_t>(ParagraphText(record) - view.text + count);
    }

    // Where `words` begins in verse `verse`, counted as VersePosition counts.
    uint16_t WordsAt(int verse, const std::u16string& words) const
    {
        // The label is prepended so that the index found counts the label as VersePosition does.
        // This relies on the loaded verse reading the same as label plus source text.
        const std::u16string read = Label(verse) + SourceVerse(verse);
        const size_t at = read.find(words);
        EXPECT_NE(at, std::u16string::npos) << "verse " << verse;
        return VersePosition(verse, static_cast<int>(at));
    }

    static std::u16string Label(int verse)
    {
        static const char16_t* const LABELS[] = {u"", u"א ", u"ב ", u"ג ", u"ד "};
        // Indexed by verse number, so only verses 0 to 4 can be asked for, and 0 gives no label.
        return LABELS[verse];
    }

    void Select(uint16_t start, uint16_t end) { view.selection = TextSelection{start, end}; }

    static std::u16string SystemText()
    {
        size_t length = 0;
        uint8_t* units = ReadClipboard(CF_UNICODETEXT, &length);
        if (units == nullptr) {
            return u"(none)";
        }
        // ReadClipboard reports the length in bytes, hence the division into UTF-16 units; the
        // buffer is released with std::free.
        std::u16string text(reinterpret_cast<const char16_t*>(units), length / sizeof(char16_t));
        std::free(units);
        return text;
    }

    static std::string DesktopRtf()
    {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        return mime->hasFormat(RTF_TYPE) ? mime->data(RTF_TYPE).toStdString() : std::string("(none)");
    }

    ArticleView view{};
};

struct QuoteCase {
    const char* what;
    int firstVerse;
    const char16_t* firstWords; // where the selection starts; null: at the verse's label
    int lastVerse;
    const char16_t* lastWords; // the selection ends after these; null: at the verse's end
    CitationPlace citation;
    std::u16string expected;
};

TEST_F(SelectionCopyTest, CopiesTheSelectedTextWithItsPlace)
{
    const std::u16string v1 = SourceVerse(1);
    const std::u16string v2 = SourceVerse(2);
    const std::u16string v3 = SourceVerse(3);
    const std::u16string end1 = u"לא אחסר:";
    const std::u16string start2 = u"בנאות דשא";
    const std::u16string para = CRLF + CRLF;
    // Paragraphs are separated by a blank line, two CRLFs. With AFTER, the citation follows the
    // text and ends with one CRLF. With BEFORE, it comes first and the text ends with the blank
    // line. NONE leaves only the text. A run of verses is cited as a range such as כג:א-ב.
    const QuoteCase cases[] = {
        {"within a verse", 1, u"יהוה", 1, u"יהוה רעי", CitationPlace::AFTER,
         u"יהוה רעי" + para + u"(תהלים כג:א)" + CRLF},
        {"across two verses, the second's label kept", 1, end1.c_str(), 2, start2.c_str(), CitationPlace::AFTER,
         end1 + para + u"ב " + start2 + para + u"(תהלים כג:א-ב)" + CRLF},
        {"three whole verses, as Go To selects them", 1, nullptr, 3, nullptr, CitationPlace::AFTER,
         u"א " + v1 + para + u"ב " + v2 + para + u"ג " + v3 + para + u"(תהלים כג:א-ג)" + CRLF},
        {"the citation before", 2, start2.c_str(), 2, start2.c_str(), CitationPlace::BEFORE,
         u"(תהלים כג:ב)" + para + start2 + para},
        {"no citation", 2, start2.c_str(), 3, nullptr, CitationPlace::NONE,
         start2 + v2.substr(start2.size()) + para + u"ג " + v3 + para},
    };
    for (const QuoteCase& c : cases) {
        appState.citation = c.citation;
        const uint16_t start = c.firstWords != nullptr ? WordsAt(c.firstVerse, c.firstWords) : VersePosition(c.firstVerse, 0);
        // Without last words the selection ends after the last character of label plus verse text,
        // so the whole verse is taken.
        const uint16_t end = c.lastWords != nullptr
                                 ? static_cast<uint16_t>(WordsAt(c.lastVerse, c.lastWords) +
                                                         std::u16string(c.lastWords).size())
                                 : VersePosition(c.lastVerse, static_cast<int>((Label(c.lastVerse) + SourceVerse(c.lastVerse)).size()));
        Select(start, end);
        // With 0 the copy replaces the clipboard's content; the RTF test below passes 1 to append
        // instead.
        CopyPageText(&view, 0);
        EXPECT_EQ(SystemText(), c.expected) << c.what;
    }
}

TEST_F(SelectionCopyTest, ALabelStaysOnlyWhenTheSelectionStartsAtOrBeforeIt)
{
    const std::u16string words = u"בנאות";
    const uint16_t end = WordsAt(2, words) + static_cast<uint16_t>(words.size());
    const std::u16string tail = u"\r\n\r\n(תהלים כג:ב)\r\n";
    // Starting at the verse's first position, its number, keeps the label "ב " in the copy.
    Select(VersePosition(2, 0), end);
    CopyPageText(&view, 0);
    EXPECT_EQ(SystemText(), u"ב " + words + tail);
    Select(VersePosition(2, 1), end); // from the space after the number
    CopyPageText(&view, 0);
    EXPECT_EQ(SystemText(), words + tail);
    // Ending inside the next verse's number: that verse has nothing to give, and is not cited.
    Select(WordsAt(1, u"אחסר:"), VersePosition(2, 1));
    CopyPageText(&view, 0);
    EXPECT_EQ(SystemText(), u"אחסר:\r\n\r\n(תהלים כג:א)\r\n");
}

TEST_F(SelectionCopyTest, TheHeadingGoesOnlyWhenSelected)
{
    // From position 0 through verse 1's label only: both headings are copied, the label alone adds
    // no text, and the citation names just the chapter.
    Select(0, VersePosition(1, 2));
    CopyPageText(&view, 0);
    EXPECT_EQ(SystemText(), u"פרק כג\r\n\r\nתהלים ספר ראשון\r\n\r\n(תהלים כג)\r\n");
    // From the label through five characters past it: "א מזמור" is copied, and the headings are
    // not, since the selection starts below them.
    Select(VersePosition(1, 0), VersePosition(1, 2) + 5);
    CopyPageText(&view, 0);
    EXPECT_EQ(SystemText(), u"א מזמור\r\n\r\n(תהלים כג:א)\r\n");
}

TEST_F(SelectionCopyTest, TheRtfFlavourCarriesTheSameTextAndAppendsBehindTheSeparator)
{
    // "יהוה רעי": yod he vav he, two spaces, resh ayin yod; then the citation's paragraph.
    const std::string words = "\\u1497\\u1492\\u1493\\u1492  \\u1512\\u1506\\u1497";
    // The citation as the writer escapes it, with the space after an escape doubled.
    const std::string citation = "(\\u1514\\u1492\\u1500\\u1497\\u1501  \\u1499\\u1490:\\u1488)";
    // The citation's trailing CRLF becomes one break, and the writer's closing break follows it,
    // hence two at the end.
    const std::string body = words + BREAK + citation + BREAK + BREAK;
    Select(WordsAt(1, u"יהוה"), WordsAt(1, u"יהוה") + 8);
    CopyPageText(&view, 0);
    EXPECT_EQ(DesktopRtf(), RTF_HEADER + body + RTF_CLOSE);

    // With 1 the new copy goes behind what is already there. The RTF carries the second body after
    // the separator inside the continuation markers, and the plain text is simply concatenated.
    CopyPageText(&view, 1);
    EXPECT_EQ(DesktopRtf(), RTF_HEADER + body + RTF_CONTINUATION_OPEN + RTF_SEPARATOR + body + RTF_CONTINUATION_CLOSE +
                                RTF_CLOSE);
    EXPECT_EQ(SystemText(), u"יהוה רעי\r\n\r\n(תהלים כג:א)\r\nיהוה רעי\r\n\r\n(תהלים כג:א)\r\n");
}

TEST_F(SelectionCopyTest, WithoutASelectionTheChapterIsCopiedAsBefore)
{
    // CopyArticle gives the reference result for the whole chapter; the view was value-initialised
    // and SetUp sets no selection.
    CopyArticle(&view, 0);
    const std::u16string chapter = SystemText();
    const std::string chapterRtf = DesktopRtf();
    // Cleared so that matching content can only have come from CopyPageText.
    QGuiApplication::clipboard()->clear();
    CopyPageText(&view, 0);
    EXPECT_EQ(SystemText(), chapter);
    EXPECT_EQ(DesktopRtf(), chapterRtf);
    EXPECT_EQ(chapter.find(u"(תהלים"), std::u16string::npos) << "the chapter carries no citation";
}

TEST_F(SelectionCopyTest, AnEightBitMappingCopiesTextWithTheCitationInItsLetters)
{
    SetMapping(FONT_ASCII_BASE_8BIT, true);
    Select(WordsAt(1, u"רעי"), WordsAt(1, u"רעי") + 3);
    CopyPageText(&view, 0);
    // Reading order (the page reversed), letters from U+00E0: resh ayin yod; tav he lamed yod
    // final-mem, kaf gimel, alef.
    EXPECT_EQ(SystemText(), u"\u00F8\u00F2\u00E9\r\n\r\n(\u00FA\u00E4\u00EC\u00E9\u00ED \u00EB\u00E2:\u00E0)\r\n");
    // No RTF flavour is published under this mapping.
    EXPECT_EQ(DesktopRtf(), "(none)");
}

} // namespace
