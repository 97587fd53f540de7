#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

#include "platform/gdi_objects.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"
#include "tests/shell/real_main_window_fixture.h"
#include "view/article_view.h"
#include "view/text_selection.h"
#include "view/verse_marks.h"

namespace {

constexpr std::u16string_view CLASS_NAME = u"VerseMarkWindowTest";
constexpr uint16_t LONG_PSALM = 119; // the fixture's article
constexpr int MARKED_VERSE = 3;
// Below this many pixels a mark goes unnoticed at a desktop screen's resolution.
constexpr int NOTICEABLE_PIXELS = 40;

bool ThirdVerseOfTheLongPsalm(uint16_t article, int verse)
{
    return article == LONG_PSALM && verse == MARKED_VERSE;
}

// Where the page shows pixels of the mark's colour, and how many there are.
struct MarkPixels {
    QRect box;
    int pixels = 0;
};

MarkPixels MarkShown(const QImage& page)
{
    const QColor colour(GetRValue(VERSE_MARK_COLOR), GetGValue(VERSE_MARK_COLOR), GetBValue(VERSE_MARK_COLOR));
    MarkPixels shown;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y) == colour) {
                shown.box |= QRect(x, y, 1, 1);
                ++shown.pixels;
            }
        }
    }
    return shown;
}

// The real main window on Psalm 119 with a mark on its third verse, shown, its page painted as Qt
// paints it: through the window's own paint message.
class VerseMarkWindowTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(CLASS_NAME); }

    void SetUp() override
    {
        RealMainWindowTest::SetUp();
        ASSERT_EQ(LONG_ARTICLE, LONG_PSALM);
        // The desktop's margin, as start-up leaves it without a stored one.
        appState.surroundingGutter = GUTTER_FOR_SCREEN;
        Create(CLASS_NAME, 0);
        // The window asks its notes; this test marks a verse of its own.
        SetVerseMarkQuery(ThirdVerseOfTheLongPsalm);
        ShowWindow(window, SW_SHOWNORMAL);
        page = AsQtWindow(window)->widget()->focusProxy();
        ASSERT_NE(page, nullptr);
    }

    void TearDown() override
    {
        SetVerseMarkQuery(nullptr);
        RealMainWindowTest::TearDown();
    }

    // The page as it shows once Qt has painted what is pending: what the reader drew itself, or,
    // invalidated, all of it through the window's paint message.
    QImage Shown()
    {
        UpdateWindow(window);
        QApplication::processEvents();
        return page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void Drag(QPoint from, QPoint to)
    {
        for (auto [type, at] : {std::pair{QEvent::MouseButtonPress, from}, std::pair{QEvent::MouseMove, to},
                                std::pair{QEvent::MouseButtonRelease, to}}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), page->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(page, &event);
        }
    }

    QWidget* page = nullptr;
};

TEST_F(VerseMarkWindowTest, TheMarkShowsBesideThePageThroughWhatChangesIt)
{
    struct Step {
        const char* name;
        std::function<void()> act;
        int rowsUp; // how far the mark moves up, in rows of the page
    };
    const int row = appState.view->lines[0].height;
    const Step steps[] = {
        {"first shown", [] {}, 0},
        {"painted again", [this] { InvalidateRect(window, nullptr, true); }, 0},
        {"a row scrolled", [this] { SendMessage(window, MSG_KEY_DOWN, VK_DOWN, 0); }, 1},
        {"night colours", [this] { SendMessage(window, MSG_COMMAND, CMD_NIGHT, 0); }, 0},
        {"day again, scrolled back", [this] {
             SendMessage(window, MSG_COMMAND, CMD_NIGHT, 0);
             SendMessage(window, MSG_KEY_DOWN, VK_UP, 0);
         }, -1},
        {"a selection over the verse", [this] {
             const ArticleView* view = appState.view;
             Drag(QPoint(view->pageLeft + 1, view->pageTop + 1),
                  QPoint(view->pageLeft + view->pageWidth - 1, view->pageTop + view->pageHeight / 2));
             ASSERT_TRUE(HasTextSelection(view));
         }, 0},
        {"the window made narrower", [this] {
             const Rect frame = GetWindowRect(window);
             MoveWindow(window, frame.left, frame.top, (frame.right - frame.left) * 3 / 4, frame.bottom - frame.top,
                        true);
         }, 0},
    };
    MarkPixels before = MarkShown(Shown());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        const QImage painted = Shown();
        const MarkPixels shown = MarkShown(painted);
        const ArticleView* view = appState.view;
        EXPECT_GE(shown.pixels, NOTICEABLE_PIXELS);
        EXPECT_EQ(shown.pixels, shown.box.width() * shown.box.height()) << "one solid bar, no old one left";
        EXPECT_GE(shown.box.left(), view->pageLeft + view->pageWidth) << "in the margin, beside the verse's number";
        EXPECT_LE(shown.box.right(), painted.width() - 1);
        const QPoint middle = shown.box.center();
        EXPECT_EQ(VerseMarkAt(view, middle.x(), middle.y()), MARKED_VERSE) << "a click finds what shows";
        if (step.rowsUp != 0) {
            EXPECT_EQ(shown.box.top(), before.box.top() - step.rowsUp * row);
        }
        before = shown;
    }
}

} // namespace
