#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <QTemporaryDir>

#include "platform/file_dialog.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "tests/shell/real_main_window_fixture.h"
#include "tests/support/message_box_recorder.h"

namespace {

constexpr std::u16string_view CLASS_NAME = u"PrintCommandTest";

// What the save dialog was asked, and the path it answers.
struct SaveAnswer {
    std::u16string caption;
    std::u16string suggested;
    std::string path;
};
SaveAnswer saveAnswer;

bool AnswerSave(WindowHandle, std::u16string_view caption, std::u16string_view suggested, const SaveFileKind*, int,
                std::string* path)
{
    saveAnswer.caption = caption;
    saveAnswer.suggested = suggested;
    *path = saveAnswer.path;
    return !saveAnswer.path.empty();
}

std::string TextOfPdf(const std::string& path)
{
    std::string text;
    FILE* pipe = popen(("pdftotext -enc UTF-8 '" + path + "' -").c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    char buffer[4096];
    for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, read);
    }
    pclose(pipe);
    return text;
}

class PrintCommandTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(CLASS_NAME); }
    void SetUp() override
    {
        RealMainWindowTest::SetUp();
        previousHook = SetSaveFileTestHook(AnswerSave);
        saveAnswer = SaveAnswer{};
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        SetSaveFileTestHook(previousHook);
        RealMainWindowTest::TearDown();
    }

    SaveFileHandler previousHook = nullptr;
    QTemporaryDir folder;
};

// The chapter open goes to the file the save dialog names, offered under the chapter's place.
TEST_F(PrintCommandTest, ExportWritesTheOpenChapterWhereTheUserSaysInReadingOrder)
{
    Create(CLASS_NAME, 0);
    saveAnswer.path = folder.filePath(QStringLiteral("psalm.pdf")).toStdString();
    MessageBoxRecorder boxes;
    SendMessage(window, MSG_COMMAND, CMD_EXPORT_PDF, 0);
    EXPECT_EQ(saveAnswer.suggested, u"תהלים קיט.pdf");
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
    const std::string blocker = folder.filePath(QStringLiteral("file")).toStdString();
    FILE* file = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    saveAnswer.path = blocker + "/psalm.pdf";
    MessageBoxRecorder boxes;
    SendMessage(window, MSG_COMMAND, CMD_EXPORT_PDF, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, u"Export PDF");
    EXPECT_NE(boxes.shown()[0].text.find(u"psalm.pdf"), std::u16string::npos);
    size_t entries = 0;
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
    EXPECT_EQ(saveAnswer.caption, u"Export PDF");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path().toStdString()));
}

} // namespace
