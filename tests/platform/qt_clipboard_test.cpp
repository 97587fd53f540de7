/*
 * Checks the Windows-style clipboard calls against Qt's clipboard on the offscreen platform.
 * Formats are registered by name, and the clipboard is opened, emptied, filled with memory blocks
 * and closed. What the desktop then holds is read back through QClipboard and QMimeData. Each test
 * starts from a cleared Qt clipboard and ends with CloseClipboard, so an assertion that returns
 * while the clipboard is open does not leave it held for the next test. Block and TextBlock copy
 * bytes into blocks from LocalAlloc, which SetClipboardData takes over.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/clipboard.h"
#include "platform/local_memory.h"

namespace {

// The clipboard layer over the offscreen platform's clipboard, which lives in this process.
class QtClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
    void TearDown() override { CloseClipboard(); }

    static void* Block(const void* bytes, size_t size)
    {
        void* block = LocalAlloc(LMEM_MOVEABLE, size);
        std::memcpy(block, bytes, size);
        return block;
    }

    static void* TextBlock(const std::u16string& text)
    {
        // The size counts the terminator: u"x" gives (1 + 1) * 2 = 4 bytes.
        return Block(text.c_str(), (text.size() + 1) * sizeof(char16_t));
    }
};

TEST_F(QtClipboardTest, FormatsRegisterOnceByName)
{
    const unsigned rtf = RegisterClipboardFormat(u"Rich Text Format");
    EXPECT_GE(rtf, FIRST_REGISTERED_FORMAT);
    // Names match regardless of case, so a differently cased name gets the number already given.
    EXPECT_EQ(RegisterClipboardFormat(u"RICH TEXT format"), rtf);
    const unsigned other = RegisterClipboardFormat(u"Orvanel Test Format");
    EXPECT_NE(other, rtf);
    EXPECT_GE(other, FIRST_REGISTERED_FORMAT);
    EXPECT_EQ(std::u16string(ClipboardFormatName(other)), u"Orvanel Test Format");
    // An empty name registers nothing and yields 0, and a predefined format such as CF_UNICODETEXT
    // has no name.
    EXPECT_EQ(RegisterClipboardFormat(u""), 0u);
    EXPECT_EQ(ClipboardFormatName(CF_UNICODETEXT), nullptr);
}

TEST_F(QtClipboardTest, OneOpeningAtATimeAndOnlyAfterEmptying)
{
    // Before OpenClipboard, emptying, reading and closing all fail.
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    EXPECT_FALSE(CloseClipboard());
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));
    // Not emptied yet: refused, and the block is the clipboard's to free.
    EXPECT_FALSE(SetClipboardData(CF_UNICODETEXT, TextBlock(u"x")));
    EXPECT_TRUE(EmptyClipboard());
    // A number that was never registered is refused even after emptying.
    EXPECT_FALSE(SetClipboardData(0x1234, TextBlock(u"x")));
    EXPECT_TRUE(SetClipboardData(CF_UNICODETEXT, TextBlock(u"x")));
    EXPECT_TRUE(CloseClipboard());
    // A second close finds nothing open.
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
}

TEST_F(QtClipboardTest, LineBreaksAreTheDesktopsOutsideAndCrLfInside)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(SetClipboardData(CF_UNICODETEXT, TextBlock(u"a\r\nb\r\n\r\nc")));
    ASSERT_TRUE(CloseClipboard());
    // Each CR LF pair goes out as a single LF, blank lines included.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\nb\n\nc"));

    // Coming in, lone LFs and CR LF pairs alike are read back as CR LF.
    QGuiApplication::clipboard()->setText(QStringLiteral("\nd\r\ne\n"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto* units = static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT));
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(std::u16string(units), u"\r\nd\r\ne\r\n");
    ASSERT_TRUE(CloseClipboard());
}

// What is set is seen within the same opening, ended as its format ends; a block without a
// terminator ends at its size.
TEST_F(QtClipboardTest, DataSetIsReadBackTerminated)
{
    const unsigned rtf = RegisterClipboardFormat(u"Rich Text Format");
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(rtf), nullptr);
    ASSERT_TRUE(SetClipboardData(rtf, Block("{\\rtf1}", 7)));
    // Two units with no terminator: the read stops at the block's size, giving "ab".
    ASSERT_TRUE(SetClipboardData(CF_UNICODETEXT, Block(u"ab", 2 * sizeof(char16_t))));
    EXPECT_STREQ(static_cast<const char*>(GetClipboardData(rtf)), "{\\rtf1}");
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT))), u"ab");
    ASSERT_TRUE(CloseClipboard());
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // The registered rich text name is offered under both RTF MIME types.
    EXPECT_EQ(mime->data(QStringLiteral("text/rtf")), QByteArray("{\\rtf1}"));
    EXPECT_EQ(mime->data(QStringLiteral("application/rtf")), QByteArray("{\\rtf1}"));
}

TEST_F(QtClipboardTest, OtherNamedFormatsTravelUnderTheirNames)
{
    const unsigned format = RegisterClipboardFormat(u"Orvanel Test Format");
    const QString type = QStringLiteral("application/x-qt-windows-mime;value=\"Orvanel Test Format\"");
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    // Ten bytes with a zero after "data": the desktop gets only the bytes before the first zero.
    ASSERT_TRUE(SetClipboardData(format, Block("data\0tail", 10)));
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(type), QByteArray("data"));
}

// Emptying and closing with nothing set leaves the desktop's clipboard empty.
TEST_F(QtClipboardTest, EmptiedClipboardHoldsNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(CloseClipboard());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    ASSERT_TRUE(CloseClipboard());
}

} // namespace
