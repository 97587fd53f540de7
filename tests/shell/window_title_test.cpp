/*
 * Checks the window caption: PlaceTitle turns an article number into the book's Hebrew name and
 * chapter numeral followed by the program's name. Numbers outside the books give the program's
 * name alone. A real main window keeps its Qt caption in step as keys and commands move between
 * chapters.
 */
#include <gtest/gtest.h>

#include <string>

#include <QWidget>

#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/window_title.h"
#include "tests/shell/real_main_window_fixture.h"

namespace {

struct TitleCase {
    uint16_t article;
    std::u16string expected;
};

TEST(PlaceTitleTest, NamesTheChapterThenTheProgram)
{
    // Articles run through the books in order, so 150 is the last psalm and 151 is the first
    // chapter of the next book.
    const TitleCase cases[] = {
        {23, u"תהלים כג — Orvanel"},
        {150, u"תהלים קנ — Orvanel"},
        {151, u"משלי א — Orvanel"},
        {201, u"שיר השירים ח — Orvanel"},
        // Numbers that name no chapter.
        {0, u"Orvanel"},
        {202, u"Orvanel"},
    };
    for (const TitleCase& c : cases) {
        EXPECT_EQ(PlaceTitle(c.article), c.expected) << c.article;
    }
}

constexpr std::u16string_view CLASS_NAME = u"WindowTitleTest";

class WindowTitleTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(CLASS_NAME); }

    std::u16string Caption() const
    {
        // Reads the title straight from the Qt widget, so the test sees what the platform shows;
        // the cast takes the fixture's window to be a QtWindow.
        return static_cast<QtWindow*>(window)->widget()->windowTitle().toStdU16String();
    }
};

TEST_F(WindowTitleTest, TheCaptionFollowsTheOpenChapter)
{
    Create(CLASS_NAME, 0);
    EXPECT_EQ(Caption(), u"תהלים קיט — Orvanel");
    SendMessage(window, MSG_KEY_DOWN, VK_RIGHT, 0);
    EXPECT_EQ(Caption(), u"תהלים קכ — Orvanel");
    SendMessage(window, MSG_COMMAND, CMD_PREVIOUS_ARTICLE, 0);
    SendMessage(window, MSG_COMMAND, CMD_PREVIOUS_ARTICLE, 0);
    EXPECT_EQ(Caption(), u"תהלים קיח — Orvanel");
}

} // namespace
