#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/clipboard_export.h"
#include "export/rtf_writer.h"
#include "platform/clipboard.h"
#include "resources/book_module.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "tests/export/article_fixture.h"
#include "view/article_view.h"

namespace {

const std::string BREAK = RTF_PARAGRAPH_BREAK;
const QString RTF_TYPE = QStringLiteral("text/rtf");

// The export through the real clipboard layer, on the offscreen platform's clipboard; the desktop
// side is read and written through Qt as another program would.
class ClipboardExportTest : public ExportStateTest {
protected:
    void SetUp() override
    {
        ExportStateTest::SetUp();
        QGuiApplication::clipboard()->clear();
    }

    void Copy(const std::vector<uint8_t>& article, int append)
    {
        ArticleView view{};
        view.text = const_cast<uint8_t*>(article.data());
        CopyArticle(&view, append);
    }

    static void PlaceForeign(const QByteArray& rtf, const QString& text, const QString& rtfType = RTF_TYPE)
    {
        auto* mime = new QMimeData;
        if (!rtf.isNull()) {
            mime->setData(rtfType, rtf);
        }
        if (!text.isNull()) {
            mime->setText(text);
        }
        QGuiApplication::clipboard()->setMimeData(mime);
    }

    static std::string DesktopRtf()
    {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        return mime->hasFormat(RTF_TYPE) ? mime->data(RTF_TYPE).toStdString() : std::string("(none)");
    }

    static std::u16string DesktopText()
    {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        return mime->hasText() ? mime->text().toStdU16String() : u"(none)";
    }

    // The clipboard's Unicode text as the system reads it.
    static std::u16string SystemText()
    {
        size_t length = 0;
        uint8_t* units = ReadClipboard(CF_UNICODETEXT, &length);
        if (units == nullptr) {
            return u"(none)";
        }
        std::u16string text(reinterpret_cast<const char16_t*>(units), length / sizeof(char16_t));
        std::free(units);
        return text;
    }
};

const std::vector<uint8_t> ABC = MakeArticle({{0xB1, 0, "abc"}});

struct MappingCase {
    int32_t base;
    bool reverse;
    std::string rtfBody;    // "(none)": no RTF on the clipboard
    std::u16string text;    // as the system reads it
};

// The mapping decides the flavours and the order; the reverse flag is as it was afterwards.
TEST_F(ClipboardExportTest, CopyFollowsTheMapping)
{
    const MappingCase cases[] = {
        {FONT_ASCII_BASE_UNICODE, false, "\\u1490\\u1489\\u1488" + BREAK + BREAK, u"\u05D2\u05D1\u05D0\r\n\r\n"},
        {FONT_ASCII_BASE_UNICODE, true, "\\u1488\\u1489\\u1490" + BREAK + BREAK, u"\u05D0\u05D1\u05D2\r\n\r\n"},
        {FONT_ASCII_BASE_8BIT, false, "(none)", u"\u00E0\u00E1\u00E2\r\n\r\n"},
        {FONT_ASCII_BASE_8BIT, true, "(none)", u"\u00E2\u00E1\u00E0\r\n\r\n"},
        {FONT_ASCII_BASE_LATIN, true, "(none)", u"abc\r\n\r\n"},
    };
    for (const MappingCase& c : cases) {
        SetMapping(c.base, c.reverse);
        PlaceForeign("{\\rtf1 old}", QStringLiteral("old"));
        const uint32_t flags = appState.flags;
        Copy(ABC, 0);
        EXPECT_EQ(appState.flags, flags) << c.base;
        const std::string rtf = c.rtfBody == "(none)" ? c.rtfBody : RTF_HEADER + c.rtfBody + RTF_CLOSE;
        EXPECT_EQ(DesktopRtf(), rtf) << c.base << (c.reverse ? " reversed" : "");
        EXPECT_EQ(SystemText(), c.text) << c.base << (c.reverse ? " reversed" : "");
    }
}

// A copy and an append put exactly these bytes on the clipboard: the document's head, the
// appended part's own group with the separator between articles, and the close.
TEST_F(ClipboardExportTest, CopyAndAppendWriteTheDocumentedBytes)
{
    const std::string head =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset177\\cpg1255 David;}}{\\colortbl\\red0\\green0\\blue0;"
        "\\red255\\green255\\blue255;\\red255\\green0\\blue0;}\\rtldoc\\pard\\rtlpar\\qr\\lang1033\\f0\\fs20\\uc0\r\n";
    const std::string separator = "\\qc\\cf2\\fs72\\b*  *  *  *  *\\b0\\par\\par\\qr\\fs20\\cf0\r\n";
    const std::string continuation = "{\\pard\\plain\\rtlpar\\qr\\uc0\r\n";
    const std::string body = "\\u1490\\u1489\\u1488" + BREAK + BREAK;
    Copy(ABC, 0);
    Copy(ABC, 1);
    EXPECT_EQ(DesktopRtf(), head + body + continuation + separator + body + "}" + "}\r\n");
}

// Desktop programs see RTF under both of its types and the text with their own line breaks.
TEST_F(ClipboardExportTest, DesktopSeesBothTypesAndItsLineBreaks)
{
    Copy(ABC, 0);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QByteArray rtf = mime->data(RTF_TYPE);
    EXPECT_TRUE(rtf.startsWith(RTF_HEADER));
    EXPECT_EQ(mime->data(QStringLiteral("application/rtf")), rtf);
    EXPECT_EQ(mime->data(QStringLiteral("text/plain;charset=utf-8")), QStringLiteral("\u05D2\u05D1\u05D0\n\n").toUtf8());
    EXPECT_EQ(DesktopText(), u"\u05D2\u05D1\u05D0\n\n");
}

struct AppendCase {
    const char* what;
    QByteArray oldRtf; // null: none
    QString oldText;   // null: none
    std::string rtf;
    std::u16string text;
};

// One whole RTF document is continued, in a group of our own behind the separator; any other RTF
// is appended to as if there were none.
TEST_F(ClipboardExportTest, AppendContinuesWhatIsThere)
{
    const std::string body = "\\u1490\\u1489\\u1488" + BREAK + BREAK;
    const std::string document = RTF_HEADER + body + RTF_CLOSE;
    const std::string continuation =
        RTF_CONTINUATION_OPEN + std::string(RTF_SEPARATOR) + body + RTF_CONTINUATION_CLOSE + RTF_CLOSE;
    const std::u16string text = u"\u05D2\u05D1\u05D0\r\n\r\n";
    const AppendCase cases[] = {
        {"RTF ending in a brace and CR LF", "{\\rtf1 old}\r\n", QStringLiteral("xy"), "{\\rtf1 old" + continuation,
         u"xy" + text},
        {"groups closing at the end, trailing blanks", "{\\rtf1{old}}\r\n \t", QString(), "{\\rtf1{old}" + continuation,
         text},
        {"another program's Unicode skip count", "{\\rtf1\\uc1 a\\u1488?}", QString(),
         "{\\rtf1\\uc1 a\\u1488?" + continuation, text},
        {"RTF without a closing brace", "{\\rtf1 old", QStringLiteral("xy"), document, u"xy" + text},
        {"extra closing braces", "{\\rtf1\\ansi abc}}}}}", QString(), document, text},
        {"a lone backslash", "\\", QString(), document, text},
        {"no header", "abc}", QStringLiteral("abc"), document, u"abc" + text},
        {"a 0 byte inside", QByteArray("{\\rtf1 a\0b}", 11), QString(), document, text},
        {"text with the desktop's line break", QByteArray(), QStringLiteral("x\n"), document, u"x\r\n" + text},
        {"nothing on the clipboard", QByteArray(), QString(), document, text},
    };
    for (const AppendCase& c : cases) {
        QGuiApplication::clipboard()->clear();
        if (!c.oldRtf.isNull() || !c.oldText.isNull()) {
            PlaceForeign(c.oldRtf, c.oldText);
        }
        Copy(ABC, 1);
        EXPECT_EQ(DesktopRtf(), c.rtf) << c.what;
        EXPECT_EQ(SystemText(), c.text) << c.what;
    }
}

TEST_F(ClipboardExportTest, AppendedTextFollowsDirectly)
{
    SetMapping(FONT_ASCII_BASE_8BIT, false);
    PlaceForeign("{\\rtf1 old}", QStringLiteral("xy"));
    Copy(ABC, 1);
    EXPECT_EQ(SystemText(), u"xy\u00E0\u00E1\u00E2\r\n\r\n");
    EXPECT_EQ(DesktopRtf(), "(none)");
    Copy(MakeArticle({{0x31, 0, "d"}}), 1);
    EXPECT_EQ(SystemText(), u"xy\u00E0\u00E1\u00E2\r\n\r\n\u00E3\r\n");
}

// With nothing of its kind on the clipboard, appending gives what copying gives.
TEST_F(ClipboardExportTest, AppendToNothingEqualsCopy)
{
    for (int32_t base : {FONT_ASCII_BASE_UNICODE, FONT_ASCII_BASE_8BIT}) {
        SetMapping(base, false);
        QGuiApplication::clipboard()->clear();
        Copy(ABC, 0);
        const std::string copiedRtf = DesktopRtf();
        const std::u16string copiedText = SystemText();
        QGuiApplication::clipboard()->clear();
        Copy(ABC, 1);
        EXPECT_EQ(DesktopRtf(), copiedRtf) << base;
        EXPECT_EQ(SystemText(), copiedText) << base;
    }
}

// Two chapters of the book appended: one document, the separator once between them.
TEST_F(ClipboardExportTest, TwoChaptersMakeOneDocument)
{
    appState.instance = &BOOK_MODULE;
    for (int number : {23, 24}) {
        uint8_t* article = LoadArticle(number, nullptr);
        ASSERT_NE(article, nullptr);
        ArticleView view{};
        view.text = article;
        CopyArticle(&view, number == 24 ? 1 : 0);
        std::free(article);
    }
    const std::string rtf = DesktopRtf();
    const size_t separator = rtf.find(RTF_SEPARATOR);
    ASSERT_NE(separator, std::string::npos);
    EXPECT_EQ(rtf.find(RTF_SEPARATOR, separator + 1), std::string::npos);
    EXPECT_EQ(rtf.rfind("{\\rtf1"), 0u);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), RTF_CLOSE);
    const size_t group = separator - std::string(RTF_CONTINUATION_OPEN).size();
    EXPECT_EQ(rtf.substr(group, separator - group), RTF_CONTINUATION_OPEN);
    EXPECT_EQ(rtf.substr(group - BREAK.size(), BREAK.size()), BREAK);
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}') {
            --depth;
            EXPECT_TRUE(depth > 0 || i == rtf.size() - 3) << "the document closes early at byte " << i;
        }
    }
    EXPECT_EQ(depth, 0);
}

// Another program's clipboard that offers formats and answers nothing, or does not even say what
// it offers (the desktop's clipboard gives up on each question after a wait; it asks the owner only
// for types offered, and so does this one). The clipboard frees
// it when the export replaces it; what it was asked, and whether the reader showed the wait cursor
// meanwhile, stay with the test.
struct Questions {
    std::vector<std::string> asked;
    bool waitCursorEachTime = true;
};

class MuteOwnerData : public QMimeData {
public:
    MuteOwnerData(QStringList offered, Questions* questions) : offered_(std::move(offered)), questions_(questions) {}

    QStringList formats() const override
    {
        Note(QStringLiteral("formats"));
        return offered_;
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override
    {
        if (offered_.contains(type)) {
            Note(type);
        }
        return {};
    }

private:
    void Note(const QString& question) const
    {
        questions_->asked.push_back(question.toStdString());
        const QCursor* cursor = QGuiApplication::overrideCursor();
        questions_->waitCursorEachTime =
            questions_->waitCursorEachTime && cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    }

    QStringList offered_;
    Questions* questions_;
};

// One question for what it offers, then at most one for the data wanted first; the append then
// goes on as a copy would.
TEST_F(ClipboardExportTest, AnOwnerThatDoesNotAnswerIsAskedOnce)
{
    struct Case {
        int32_t base;
        QStringList offered;
        std::vector<std::string> asked;
    };
    const QString plain = QStringLiteral("text/plain");
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    const Case cases[] = {
        {FONT_ASCII_BASE_UNICODE, {}, {"formats"}},
        {FONT_ASCII_BASE_UNICODE, {RTF_TYPE, plain, utf8}, {"formats", "text/rtf"}},
        {FONT_ASCII_BASE_UNICODE, {plain, utf8}, {"formats", "text/plain;charset=utf-8"}},
        {FONT_ASCII_BASE_8BIT, {RTF_TYPE, plain}, {"formats", "text/plain"}},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.base) + ": " + c.offered.join(u',').toStdString();
        SetMapping(c.base, false);
        QGuiApplication::clipboard()->clear();
        Copy(ABC, 0);
        const std::string copiedRtf = DesktopRtf();
        const std::u16string copiedText = SystemText();

        Questions questions;
        QGuiApplication::clipboard()->setMimeData(new MuteOwnerData(c.offered, &questions));
        Copy(ABC, 1);
        EXPECT_EQ(questions.asked, c.asked) << what;
        EXPECT_TRUE(questions.waitCursorEachTime) << what << ": no wait cursor while waiting";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << what << ": the wait cursor stayed";
        EXPECT_EQ(DesktopRtf(), copiedRtf) << what;
        EXPECT_EQ(SystemText(), copiedText) << what;
    }
}

TEST_F(ClipboardExportTest, RtfIsReadUnderEitherType)
{
    PlaceForeign("{\\rtf1 other}", QString(), QStringLiteral("application/rtf"));
    size_t length = 0;
    uint8_t* rtf = ReadClipboard(RegisterClipboardFormat(u"rich text format"), &length);
    ASSERT_NE(rtf, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(rtf), length), "{\\rtf1 other}");
    std::free(rtf);
    EXPECT_EQ(ReadClipboard(CF_UNICODETEXT, &length), nullptr);
    EXPECT_EQ(length, 0u);
}

TEST_F(ClipboardExportTest, NoViewOrNoTextLeavesTheClipboard)
{
    PlaceForeign("{\\rtf1 old}", QStringLiteral("old"));
    CopyArticle(nullptr, 0);
    ArticleView empty{};
    CopyArticle(&empty, 1);
    EXPECT_EQ(DesktopRtf(), "{\\rtf1 old}");
    EXPECT_EQ(DesktopText(), u"old");
}

// A clipboard held open elsewhere: nothing changes, and the reverse flag is as it was.
TEST_F(ClipboardExportTest, ClipboardThatWillNotOpenIsLeftAlone)
{
    for (int32_t base : {FONT_ASCII_BASE_UNICODE, FONT_ASCII_BASE_8BIT}) {
        SetMapping(base, false);
        PlaceForeign("{\\rtf1 old}", QStringLiteral("old"));
        ASSERT_TRUE(OpenClipboard(nullptr));
        const uint32_t flags = appState.flags;
        Copy(ABC, 0);
        Copy(ABC, 1);
        EXPECT_EQ(appState.flags, flags);
        ASSERT_TRUE(CloseClipboard());
        EXPECT_EQ(DesktopRtf(), "{\\rtf1 old}") << base;
        EXPECT_EQ(DesktopText(), u"old") << base;
    }
}

} // namespace
