/*
 * Checks clipboard RTF by having LibreOffice read it back. Chapters are copied or appended through
 * CopyArticle. The clipboard's text/rtf data is saved as files in a temporary directory, and one
 * headless soffice run converts all of them to flat ODF text. ReadParagraphs turns that XML into
 * paragraphs with their text, writing mode, alignment, colour and weight. ExpectChapter compares
 * those paragraphs with the verses read from the book's source file, and the tests skip when
 * soffice is not on the path.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdlib>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "export/clipboard_export.h"
#include "export/rtf_writer.h"
#include "resources/book_module.h"
#include "store/article_loader.h"
#include "tests/export/article_fixture.h"
#include "view/article_view.h"

namespace {

constexpr int PSALM_23 = 23;
constexpr int PSALM_24 = 24;
// Two minutes, the limit for the single soffice run in Convert.
constexpr int CONVERSION_TIMEOUT_MS = 120000;

// The verses of a chapter of the book's first book, in reading order, from the book's source.
QStringList SourceVerses(int chapter)
{
    QFile source(QStringLiteral(ORVANEL_BOOK_SOURCE));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList verses;
    bool inChapter = false;
    const QString wanted = QStringLiteral("chapter %1").arg(chapter);
    while (!source.atEnd()) {
        const QString line = QString::fromUtf8(source.readLine()).trimmed();
        // Each chapter line either starts the wanted chapter or, once inside it, ends the scan,
        // since a chapter's verses are contiguous.
        if (line.startsWith(QStringLiteral("chapter "))) {
            if (inChapter) {
                break;
            }
            inChapter = line == wanted;
        } else if (inChapter && !line.isEmpty() && line[0].isDigit()) {
            // Keeps everything after the first space, dropping the leading verse number: "3 text
            // of verse" yields "text of verse".
            verses.append(line.section(u' ', 1));
        }
    }
    return verses;
}

// One paragraph as LibreOffice reads it: its text and what its style says.
struct Paragraph {
    QString text;
    // Values are kept as LibreOffice writes them, such as "rl-tb", "end", "#ff0000" or "bold", and
    // stay empty when the style lacks them.
    QString writingMode;
    QString align;
    QString color;
    QString weight;
};

// The paragraphs of a flat ODF text document, with the properties of their automatic styles.
std::vector<Paragraph> ReadParagraphs(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    // Automatic styles by name, filled under the name of the last style:style opened; operator[]
    // adds an empty entry for an unknown name, so a paragraph with an unlisted style gets empty
    // properties.
    std::map<QString, Paragraph> styles;
    std::vector<Paragraph> paragraphs;
    QString style;
    bool inParagraph = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.qualifiedName().toString();
            if (name == QStringLiteral("style:style")) {
                style = xml.attributes().value(QStringLiteral("style:name")).toString();
            } else if (name == QStringLiteral("style:paragraph-properties")) {
                // A properties element without one of these attributes leaves that field empty,
                // overwriting any earlier value for the style.
                styles[style].writingMode = xml.attributes().value(QStringLiteral("style:writing-mode")).toString();
                styles[style].align = xml.attributes().value(QStringLiteral("fo:text-align")).toString();
            } else if (name == QStringLiteral("style:text-properties")) {
                styles[style].color = xml.attributes().value(QStringLiteral("fo:color")).toString();
                styles[style].weight = xml.attributes().value(QStringLiteral("fo:font-weight")).toString();
            } else if (name == QStringLiteral("text:p")) {
                // The paragraph starts as a copy of its style's properties; its text is gathered
                // from the character data and space elements inside it.
                Paragraph paragraph = styles[xml.attributes().value(QStringLiteral("text:style-name")).toString()];
                paragraph.text.clear();
                paragraphs.push_back(paragraph);
                inParagraph = true;
            } else if (name == QStringLiteral("text:span") && inParagraph) {
                const Paragraph& span = styles[xml.attributes().value(QStringLiteral("text:style-name")).toString()];
                if (!span.color.isEmpty()) {
                    paragraphs.back().color = span.color;
                }
                if (!span.weight.isEmpty()) {
                    paragraphs.back().weight = span.weight;
                }
            } else if (name == QStringLiteral("text:s") && inParagraph) {
                // ODF writes runs of spaces as text:s with a count c, and an absent count means
                // one; c="3" adds three spaces.
                const QString count = xml.attributes().value(QStringLiteral("text:c")).toString();
                paragraphs.back().text += QString(count.isEmpty() ? 1 : count.toInt(), u' ');
            }
        } else if (xml.isCharacters() && inParagraph) {
            paragraphs.back().text += xml.text();
        } else if (xml.isEndElement() && xml.qualifiedName() == QStringLiteral("text:p")) {
            inParagraph = false;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return paragraphs;
}

class LibreOfficeTest : public ExportStateTest {
protected:
    void SetUp() override
    {
        ExportStateTest::SetUp();
        appState.instance = &BOOK_MODULE;
        soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice_.isEmpty()) {
            // GTEST_SKIP returns from SetUp, so the directory check and the test body do not run.
            GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/setup installs libreoffice-writer-nogui";
        }
        ASSERT_TRUE(dir_.isValid());
    }

    // Copies (or appends) a chapter of the book the way "&Copy" does.
    void CopyChapter(int number, int append)
    {
        uint8_t* article = LoadArticle(number, nullptr);
        ASSERT_NE(article, nullptr);
        ArticleView view{};
        view.text = article;
        // An append of 0 replaces the clipboard, while 1 continues the document already there.
        CopyArticle(&view, append);
        std::free(article);
    }

    // Writes the clipboard's RTF to NAME.rtf.
    void SaveClipboardRtf(const QString& name)
    {
        QFile file(dir_.filePath(name + QStringLiteral(".rtf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")));
    }

    // Has LibreOffice convert every RTF file made so far to `filter`, in one run.
    void Convert(const QString& filter)
    {
        // The UserInstallation setting gives soffice a profile inside the temporary directory, so
        // the run neither uses nor changes the user's own LibreOffice profile.
        QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + dir_.filePath(QStringLiteral("profile")),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                              QStringLiteral("--outdir"), dir_.path()};
        // Each output keeps its input's base name with the filter's extension, so psalm23.rtf
        // becomes psalm23.fodt in the same directory.
        for (const QString& rtf : QDir(dir_.path()).entryList({QStringLiteral("*.rtf")})) {
            arguments.append(dir_.filePath(rtf));
        }
        QProcess soffice;
        soffice.setProcessChannelMode(QProcess::MergedChannels);
        soffice.start(soffice_, arguments);
        ASSERT_TRUE(soffice.waitForFinished(CONVERSION_TIMEOUT_MS)) << "soffice did not finish";
        ASSERT_EQ(soffice.exitCode(), 0) << soffice.readAll().toStdString();
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    QString soffice_;
    QTemporaryDir dir_;
};

// The paragraphs that hold text.
std::vector<Paragraph> TextParagraphs(const std::vector<Paragraph>& paragraphs)
{
    std::vector<Paragraph> text;
    for (const Paragraph& paragraph : paragraphs) {
        // Blank rows of the export come back as empty paragraphs; dropping them leaves one entry
        // for each written line of text.
        if (!paragraph.text.trimmed().isEmpty()) {
            text.push_back(paragraph);
        }
    }
    return text;
}

// A chapter from `first` on: its two heading lines, then one paragraph a verse, each the verse's
// number and the verse as the book's source has it; all right-to-left and right-aligned
// (LibreOffice stores right alignment as "end"). Returns the index after the chapter.
size_t ExpectChapter(const std::vector<Paragraph>& paragraphs, size_t first, int chapter)
{
    const QStringList verses = SourceVerses(chapter);
    EXPECT_FALSE(verses.isEmpty());
    // Two heading lines plus one paragraph per verse: a chapter of 6 verses starting at 0 ends at
    // 8.
    const size_t end = first + 2 + static_cast<size_t>(verses.size());
    EXPECT_GE(paragraphs.size(), end) << "chapter " << chapter;
    // Also bounded by the list's size, so a short list fails once in EXPECT_GE instead of indexing
    // past the end.
    for (size_t i = first; i < end && i < paragraphs.size(); ++i) {
        const Paragraph& paragraph = paragraphs[i];
        EXPECT_EQ(paragraph.writingMode, QStringLiteral("rl-tb")) << "chapter " << chapter << " paragraph " << i;
        EXPECT_EQ(paragraph.align, QStringLiteral("end")) << "chapter " << chapter << " paragraph " << i;
        if (i >= first + 2) {
            const QString& verse = verses[static_cast<qsizetype>(i - first - 2)];
            // Matching the end after a space allows the verse number in front, whatever form the
            // export gives it.
            EXPECT_TRUE(paragraph.text.endsWith(u' ' + verse))
                << "chapter " << chapter << ": \"" << paragraph.text.toStdString() << "\" does not end with \""
                << verse.toStdString() << "\"";
        }
    }
    return end;
}

TEST_F(LibreOfficeTest, ChaptersReadAsRightToLeftParagraphsInReadingOrder)
{
    // Copy, then append: the first file holds chapter 23 alone, and the second holds both chapters
    // joined by the separator.
    CopyChapter(PSALM_23, 0);
    SaveClipboardRtf(QStringLiteral("psalm23"));
    CopyChapter(PSALM_24, 1);
    SaveClipboardRtf(QStringLiteral("appended"));
    Convert(QStringLiteral("fodt"));

    const std::vector<Paragraph> psalm = TextParagraphs(ReadParagraphs(Path(QStringLiteral("psalm23.fodt"))));
    // Returning the size means chapter 23 fills the document, with nothing after its last verse.
    EXPECT_EQ(ExpectChapter(psalm, 0, PSALM_23), psalm.size());

    const std::vector<Paragraph> appended = TextParagraphs(ReadParagraphs(Path(QStringLiteral("appended.fodt"))));
    // The separator is expected as the first text paragraph after chapter 23.
    const size_t separator = ExpectChapter(appended, 0, PSALM_23);
    ASSERT_LT(separator, appended.size());
    const Paragraph& stars = appended[separator];
    QString starsOnly = stars.text;
    // Spaces between the stars are dropped, since only the five stars themselves are pinned.
    starsOnly.removeIf([](QChar c) { return c.isSpace(); });
    EXPECT_EQ(starsOnly, QStringLiteral("*****"));
    EXPECT_EQ(stars.align, QStringLiteral("center"));
    // Red is the third colour table entry, the one the separator's \cf2 selects.
    EXPECT_EQ(stars.color, QStringLiteral("#ff0000"));
    EXPECT_EQ(stars.weight, QStringLiteral("bold"));
    EXPECT_EQ(ExpectChapter(appended, separator + 1, PSALM_24), appended.size());
}

// Text with RTF's own characters, digits and letters after Hebrew, presentation forms and single
// spaces anywhere comes back as it went in (the presentation forms decomposed).
TEST_F(LibreOfficeTest, EscapedTextSurvivesTheRoundTrip)
{
    // Two CR LF pairs split this into three paragraphs, and the leading space of the second must
    // survive.
    const std::u16string units = u"\\ {braces} \u05D0" u"12 \u05D0X a-b: c\r\n lead \uFB1D\u00CC x\u05D0 \u05D1\r\n\uFB2C";
    // MakeRtf gives only the escaped body; the code below wraps it in the header and close to make
    // a whole document, then releases it with free.
    uint8_t* body = MakeRtf(units.c_str());
    ASSERT_NE(body, nullptr);
    QFile file(Path(QStringLiteral("round.rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RTF_HEADER);
    file.write(reinterpret_cast<const char*>(body));
    file.write(RTF_CLOSE);
    file.close();
    std::free(body);
    Convert(QStringLiteral("fodt"));

    const std::vector<Paragraph> paragraphs = TextParagraphs(ReadParagraphs(Path(QStringLiteral("round.fodt"))));
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].text.toStdU16String(), u"\\ {braces} \u05D0" u"12 \u05D0X a-b: c");
    EXPECT_EQ(paragraphs[1].text.toStdU16String(), u" lead \uFB1D\u00CC x\u05D0 \u05D1");
    // U+FB2C comes back as U+05E9 U+05BC U+05C1, while U+FB1D in the second paragraph is kept as
    // it is.
    EXPECT_EQ(paragraphs[2].text.toStdU16String(), u"\u05E9\u05BC\u05C1");
}

} // namespace
