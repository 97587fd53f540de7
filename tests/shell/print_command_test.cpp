/*
 * Checks the print and PDF export commands of the real main window without showing a dialog: hooks
 * answer the save and print dialogs from the globals saveAnswer and printAnswer, and an empty path
 * in either acts as a cancel. The PDFs made are read back with the poppler tools pdftotext and
 * pdfinfo through popen. Their text is compared with the open chapter, the footer's place and the
 * page count. SelectFirstVerse makes a selection with a mouse drag for the test that prints one
 * verse. Every file goes into a QTemporaryDir, so a test can check that a failure or a cancel
 * leaves it empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/file_dialog.h"
#include "platform/print.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "tests/shell/real_main_window_fixture.h"
#include "tests/support/first_verse_line.h"
#include "tests/support/message_box_recorder.h"
#include "view/article_view.h"
#include "view/text_selection.h"

namespace {

constexpr std::u16string_view CLASS_NAME = u"PrintCommandTest";

// What the save dialog was asked, and the path it answers.
struct SaveAnswer {
    std::u16string caption;
    std::u16string suggested;
    // The path given back to the command; left empty, the dialog counts as cancelled.
    std::string path;
};
SaveAnswer saveAnswer;

// Records what the command asked the save dialog, then answers with saveAnswer.path; returns false
// for an empty path.
bool AnswerSave(WindowHandle, std::u16string_view caption, std::u16string_view suggested, const SaveFileKind*, int,
                std::string* path)
{
    saveAnswer.caption = caption;
    saveAnswer.suggested = suggested;
    *path = saveAnswer.path;
    return !saveAnswer.path.empty();
}

// What the user at the print dialog was asked, and the PDF file the printer is set to write
// (none: the user cancels).
struct PrintAnswer {
    std::u16string title;
    std::string pdfPath;
    // How many times the print dialog was asked; tests expect exactly one.
    int asked = 0;
};
PrintAnswer printAnswer;

// Print dialog hook: records the title, counts the call and gives back the PDF path; an empty path
// is a cancel.
bool AnswerPrint(std::u16string_view title, std::string* pdfPath)
{
    printAnswer.title = title;
    ++printAnswer.asked;
    *pdfPath = printAnswer.pdfPath;
    return !printAnswer.pdfPath.empty();
}

// What a command (a poppler tool on a PDF) prints.
std::string CommandOutput(const std::string& command)
{
    // Collects everything the command writes to standard output; if the pipe cannot be opened the
    // result is empty.
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    char buffer[4096];
    // Reads in 4096-byte pieces until fread gives 0, appending only the bytes read.
    for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, read);
    }
    pclose(pipe);
    return text;
}

// The trailing - makes pdftotext write the text to standard output instead of a file.
std::string TextOfPdf(const std::string& path) { return CommandOutput("pdftotext -enc UTF-8 '" + path + "' -"); }

int PagesOfPdf(const std::string& path)
{
    // Parses the number after "Pages:"; stoi skips the spaces in between, so "Pages:   3" gives 3,
    // and output without that label gives 0.
    const std::string info = CommandOutput("pdfinfo '" + path + "'");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + std::string_view("Pages:").size()));
}

// The text without form feeds and the directional embeddings that pdftotext puts around every
// run of another direction (the footer, its number, a colon between Hebrew numerals).
std::string WithoutMarks(std::string text)
{
    // Form feed and the U+202A, U+202B and U+202C marks; each is removed wherever it occurs,
    // searching from the start again after every erase.
    for (std::string_view mark : {"\f", "\u202A", "\u202B", "\u202C"}) {
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.erase(at, mark.size());
        }
    }
    return text;
}

// The words of a PDF's text in order, without its footers (`place` and the page numbers), which
// fall elsewhere on pages of another size.
std::vector<std::string> BodyWords(const std::string& text, const std::string& place)
{
    std::vector<std::string> words;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Marks are stripped only to recognise footer and page-number lines: a line "\f12" becomes
        // "12" and is dropped as a page number.
        const std::string bare = WithoutMarks(line);
        // An empty line is not a page number; it passes on but adds no words.
        const bool pageNumber = !bare.empty() && bare.find_first_not_of("0123456789") == std::string::npos;
        if (bare == place || pageNumber) {
            continue;
        }
        // Words are split from the line as read, marks included; both PDFs go through the same
        // code, so their words still compare alike.
        std::istringstream split(line);
        for (std::string word; split >> word;) {
            words.push_back(word);
        }
    }
    return words;
}

class PrintCommandTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(CLASS_NAME); }
    void SetUp() override
    {
        RealMainWindowTest::SetUp();
        // Both hooks go in before each test and the earlier ones come back in TearDown; the
        // answers are reset, so both dialogs cancel unless a test sets a path.
        previousHook = SetSaveFileTestHook(AnswerSave);
        previousPrintHook = SetPrintDialogTestHook(AnswerPrint);
        saveAnswer = SaveAnswer{};
        printAnswer = PrintAnswer{};
        // The temporary folder must exist before any path in it is handed out; it is removed when
        // the fixture goes.
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        SetSaveFileTestHook(previousHook);
        SetPrintDialogTestHook(previousPrintHook);
        RealMainWindowTest::TearDown();
    }

    // Selects the first verse with a drag along its first line, as the mouse does.
    void SelectFirstVerse()
    {
        // The window is shown and its events processed so the page widget is laid out before the
        // mouse events reach it.
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        QApplication::processEvents();
        QWidget* page = AsQtWindow(window)->widget()->focusProxy();
        ASSERT_NE(page, nullptr);
        const PagePoint middle = FirstVerseLinePoint(appState.view, false);
        const PagePoint end = FirstVerseLinePoint(appState.view, true);
        const QPoint from(middle.x, middle.y);
        const QPoint to(end.x, end.y);
        // Press at the middle, one move to the right end, release there; left stays held until the
        // release.
        for (const auto& [type, at] : {std::pair{QEvent::MouseButtonPress, from}, std::pair{QEvent::MouseMove, to},
                                       std::pair{QEvent::MouseButtonRelease, to}}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), page->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(page, &event);
        }
        ASSERT_TRUE(HasTextSelection(appState.view));
    }

    SaveFileHandler previousHook = nullptr;
    PrintDialogTestHook previousPrintHook = nullptr;
    QTemporaryDir folder;
};

// The chapter open goes to the file the save dialog names, offered under the chapter's place.
TEST_F(PrintCommandTest, ExportWritesTheOpenChapterWhereTheUserSaysInReadingOrder)
{
    Create(CLASS_NAME, 0);
    // The path is set before the command runs; the suggested name is the chapter's place plus
    // .pdf.
    saveAnswer.path = folder.filePath(QStringLiteral("psalm.pdf")).toStdString();
    MessageBoxRecorder boxes;
    SendMessage(window, MSG_COMMAND, CMD_EXPORT_PDF, 0);
    EXPECT_EQ(saveAnswer.suggested, u"תהלים קיט.pdf");
    // A successful export shows no message box.
    EXPECT_TRUE(boxes.shown().empty());
    const std::string text = TextOfPdf(saveAnswer.path);
    // Hyphens and colons come out with bidi marks around them; the words between are plain.
    EXPECT_NE(text.find("אשרי תמימי"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("ההלכים בתורת יהוה"), std::string::npos);
    EXPECT_NE(text.find("סגים השבת כל"), std::string::npos);
    EXPECT_NE(text.find("תהלים קיט"), std::string::npos) << "the footer";
}

TEST_F(PrintCommandTest, AFileThatCannotBeWrittenIsToldAndNothingIsLeft)
{
    Create(CLASS_NAME, 0);
    // A plain file named file is made, so file/psalm.pdf has a file where its folder should be and
    // cannot be created.
    const std::string blocker = folder.filePath(QStringLiteral("file")).toStdString();
    FILE* file = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    saveAnswer.path = blocker + "/psalm.pdf";
    MessageBoxRecorder boxes;
    SendMessage(window, MSG_COMMAND, CMD_EXPORT_PDF, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, u"Export PDF");
    // The message names the file that could not be written.
    EXPECT_NE(boxes.shown()[0].text.find(u"psalm.pdf"), std::u16string::npos);
    size_t entries = 0;
    // Counting entries shows nothing was left beside the blocker, not even part of a PDF.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "only the blocking file";
}

TEST_F(PrintCommandTest, CancellingTheSaveDialogWritesNothing)
{
    Create(CLASS_NAME, 0);
    MessageBoxRecorder boxes;
    SendMessage(window, MSG_COMMAND, CMD_EXPORT_PDF, 0);
    // saveAnswer.path stays empty from SetUp, so the hook returns false; the caption still shows
    // the dialog was asked.
    EXPECT_EQ(saveAnswer.caption, u"Export PDF");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path().toStdString()));
}

// Past the dialog, the printer takes the same document as the PDF export: the chapter's every
// word in reading order, the footer with its place, page after page.
TEST_F(PrintCommandTest, PrintingSendsTheOpenChapterToThePrinterAsTheExportWritesIt)
{
    Create(CLASS_NAME, 0);
    printAnswer.pdfPath = folder.filePath(QStringLiteral("printed.pdf")).toStdString();
    saveAnswer.path = folder.filePath(QStringLiteral("exported.pdf")).toStdString();
    MessageBoxRecorder boxes;
    // Print first, then export, so the two PDFs of the same chapter can be compared.
    SendMessage(window, MSG_COMMAND, CMD_PRINT, 0);
    SendMessage(window, MSG_COMMAND, CMD_EXPORT_PDF, 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(printAnswer.asked, 1);
    EXPECT_EQ(printAnswer.title, u"תהלים קיט");
    const std::string printed = TextOfPdf(printAnswer.pdfPath);
    EXPECT_NE(printed.find("אשרי תמימי"), std::string::npos) << printed.substr(0, 400);
    EXPECT_NE(printed.find("סגים השבת כל"), std::string::npos);
    EXPECT_NE(printed.find("תהלים קיט"), std::string::npos) << "the footer";
    EXPECT_GT(PagesOfPdf(printAnswer.pdfPath), 1) << "the longest chapter on one page";
    // Footers and page numbers fall on other lines when the page size differs, so only body words
    // are compared.
    const std::vector<std::string> words = BodyWords(printed, "תהלים קיט");
    EXPECT_GT(words.size(), 1000u);
    const std::vector<std::string> exported = BodyWords(TextOfPdf(saveAnswer.path), "תהלים קיט");
    EXPECT_EQ(words.size(), exported.size());
    // The four-iterator mismatch stops at the shorter end, so a difference in length is reported
    // as well as the first differing word and its index.
    const auto [printedAt, exportedAt] = std::mismatch(words.begin(), words.end(), exported.begin(), exported.end());
    EXPECT_TRUE(printedAt == words.end() && exportedAt == exported.end())
        << "the printer's word " << (printedAt - words.begin()) << ": "
        << (printedAt != words.end() ? *printedAt : "(end)") << ", the export's: "
        << (exportedAt != exported.end() ? *exportedAt : "(end)");
}

TEST_F(PrintCommandTest, PrintingWithASelectionPrintsItsVersesOnly)
{
    Create(CLASS_NAME, 0);
    // The selection limits printing to the verses it covers, here the first verse only.
    SelectFirstVerse();
    printAnswer.pdfPath = folder.filePath(QStringLiteral("verse.pdf")).toStdString();
    MessageBoxRecorder boxes;
    SendMessage(window, MSG_COMMAND, CMD_PRINT, 0);
    EXPECT_TRUE(boxes.shown().empty());
    // The title is that verse's place rather than the chapter's.
    EXPECT_EQ(printAnswer.title, u"תהלים קיט:א");
    const std::string printed = TextOfPdf(printAnswer.pdfPath);
    EXPECT_NE(printed.find("אשרי תמימי"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("אשרי נצרי"), std::string::npos) << "the second verse";
    // The footer's colon sits between marks, so the place is found only after they are stripped.
    EXPECT_NE(WithoutMarks(printed).find("תהלים קיט:א"), std::string::npos) << "the footer";
    EXPECT_EQ(PagesOfPdf(printAnswer.pdfPath), 1);
}

// A printer that cannot start the document (here: its file cannot be made) is told, not passed
// over as a cancel.
TEST_F(PrintCommandTest, APrinterThatCannotStartIsTold)
{
    Create(CLASS_NAME, 0);
    // The folder missing does not exist, so the printer cannot make its file.
    printAnswer.pdfPath = folder.filePath(QStringLiteral("missing/printed.pdf")).toStdString();
    MessageBoxRecorder boxes;
    SendMessage(window, MSG_COMMAND, CMD_PRINT, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, u"Print");
    const std::string expected = printAnswer.pdfPath + ": the printer cannot write the document there";
    // The exact message gives the path and the reason, converted from UTF-8 to compare with the
    // recorded UTF-16.
    EXPECT_EQ(boxes.shown()[0].text, QString::fromStdString(expected).toStdU16String());
    // Nothing is made, not even the missing folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path().toStdString()));
}

TEST_F(PrintCommandTest, CancellingThePrintDialogPrintsNothing)
{
    Create(CLASS_NAME, 0);
    MessageBoxRecorder boxes;
    // printAnswer.pdfPath is empty, so the hook cancels: asked once, no box and no file.
    SendMessage(window, MSG_COMMAND, CMD_PRINT, 0);
    EXPECT_EQ(printAnswer.asked, 1);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path().toStdString()));
}

} // namespace
