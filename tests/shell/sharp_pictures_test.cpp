// The program's pixel art as a screen of any device pixel ratio shows it: the run with
// QT_SCALE_FACTOR=2 tells the test the ratio through ORVANEL_TEST_PIXEL_RATIO.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QToolButton>

#include <cstdlib>

#include "platform/bitmaps.h"
#include "platform/qt/qt_client_area.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/about_dialog.h"
#include "shell/index_dialog.h"
#include "shell/settings_load_save.h"
#include "state/app_state.h"
#include "tests/shell/dialog_script.h"
#include "tests/shell/real_main_window_fixture.h"
#include "tests/support/program_module.h"

namespace {

constexpr int TOOL_BUTTON_COUNT = 6;

int ExpectedRatio()
{
    const char* given = std::getenv("ORVANEL_TEST_PIXEL_RATIO");
    return given != nullptr ? std::atoi(given) : 1;
}

// The colours of a bitmap resource's art.
QSet<QRgb> ArtColours(int bitmapId)
{
    QSet<QRgb> colours;
    BitmapHandle bitmap = LoadBitmapResource(&ProgramModule(), bitmapId);
    if (bitmap == nullptr) {
        return colours;
    }
    for (uint32_t pixel : bitmap->pixels) {
        colours.insert(pixel | 0xFF000000u);
    }
    DeleteBitmap(bitmap);
    return colours;
}

// Pixels of the drawn widget that are neither the art's colours nor its background (the colour
// of its top left corner): the blends that smoothing leaves at the art's edges.
int ForeignPixels(const QImage& drawn, const QSet<QRgb>& art)
{
    const QRgb background = drawn.pixel(0, 0);
    int foreign = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            QRgb pixel = drawn.pixel(x, y);
            if (pixel != background && !art.contains(pixel)) {
                ++foreign;
            }
        }
    }
    return foreign;
}

// How many of the art's colours the drawing shows: the art is there, not a blank.
int ArtColoursShown(const QImage& drawn, const QSet<QRgb>& art)
{
    QSet<QRgb> shown;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (art.contains(drawn.pixel(x, y)) && drawn.pixel(x, y) != drawn.pixel(0, 0)) {
                shown.insert(drawn.pixel(x, y));
            }
        }
    }
    return static_cast<int>(shown.size());
}

// How often the art, enlarged by whole pixels to the screen's ratio, appears in the drawing.
int ArtShown(const QImage& drawn, int bitmapId)
{
    BitmapHandle bitmap = LoadBitmapResource(&ProgramModule(), bitmapId);
    if (bitmap == nullptr) {
        return 0;
    }
    const int ratio = ExpectedRatio();
    const int width = bitmap->width * ratio;
    const int height = bitmap->height * ratio;
    auto matches = [&](int left, int top) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uint32_t art = bitmap->pixels[static_cast<size_t>(y / ratio * bitmap->width + x / ratio)];
                if (drawn.pixel(left + x, top + y) != (art | 0xFF000000u)) {
                    return false;
                }
            }
        }
        return true;
    };
    int shown = 0;
    for (int top = 0; top + height <= drawn.height(); ++top) {
        for (int left = 0; left + width <= drawn.width(); ++left) {
            shown += matches(left, top) ? 1 : 0;
        }
    }
    DeleteBitmap(bitmap);
    return shown;
}

// Blocks of ratio x ratio screen pixels, on the screen's grid, that hold more than one colour:
// none when the drawing is a picture of the program's pixels enlarged to the screen's.
int BlocksWithDetail(const QImage& drawn)
{
    const int ratio = ExpectedRatio();
    int detailed = 0;
    for (int top = 0; top + ratio <= drawn.height(); top += ratio) {
        for (int left = 0; left + ratio <= drawn.width(); left += ratio) {
            bool uniform = true;
            for (int y = top; y < top + ratio && uniform; ++y) {
                for (int x = left; x < left + ratio && uniform; ++x) {
                    uniform = drawn.pixel(x, y) == drawn.pixel(left, top);
                }
            }
            detailed += uniform ? 0 : 1;
        }
    }
    return detailed;
}

// The widget as the screen shows it, at the screen's ratio.
QImage Drawn(QWidget* widget)
{
    QPixmap grabbed = widget->grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), ExpectedRatio());
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

// What a client area shows of its own drawing, without the scroll bar Qt draws beside it.
QImage DrawnClient(QtClientArea* area)
{
    const Rect client = area->ClientRect();
    const int ratio = ExpectedRatio();
    return Drawn(area).copy(0, 0, client.right * ratio, client.bottom * ratio);
}

class SharpPicturesTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(u"SharpPicturesTest"); }

    void SetUp() override
    {
        RealMainWindowTest::SetUp();
        Create(u"SharpPicturesTest", 0);
        ShowWindow(window, SW_SHOWNORMAL);
    }
};

TEST_F(SharpPicturesTest, ToolButtonsShowTheirArtWithoutBlends)
{
    const QSet<QRgb> art = ArtColours(TOOLBAR_BITMAP_ID);
    ASSERT_FALSE(art.isEmpty());
    int tools = 0;
    for (QToolButton* button : AsQtWindow(window)->widget()->findChildren<QToolButton*>()) {
        // The tool bar's buttons, each with its tip; not the menu bar's own.
        if (button->toolTip().isEmpty()) {
            continue;
        }
        ++tools;
        SCOPED_TRACE(button->toolTip().toStdString());
        const QImage drawn = Drawn(button);
        EXPECT_EQ(ForeignPixels(drawn, art), 0);
        EXPECT_GE(ArtColoursShown(drawn, art), 2);
    }
    EXPECT_EQ(tools, TOOL_BUTTON_COUNT);
}

TEST_F(SharpPicturesTest, TheAboutScrollShowsItsArtWithoutBlends)
{
    const QSet<QRgb> art = ArtColours(ABOUT_BITMAP_ID);
    ASSERT_FALSE(art.isEmpty());
    bool seen = false;
    AboutDialogState state{};
    RunScriptedDialogOf(&ProgramModule(), ABOUT_DIALOG_ID, window, AboutDialogProc, reinterpret_cast<intptr_t>(&state),
                        [&](WindowHandle dialog) {
        QWidget* link = AsQtDialogItem(GetDlgItem(dialog, HOME_LINK_ID))->widget();
        for (QLabel* label : link->parentWidget()->findChildren<QLabel*>()) {
            if (label->pixmap().isNull()) {
                continue;
            }
            seen = true;
            const QImage drawn = Drawn(label);
            EXPECT_EQ(ForeignPixels(drawn, art), 0);
            EXPECT_GE(ArtColoursShown(drawn, art), 1);
        }
    });
    EXPECT_TRUE(seen) << "the About box shows no picture";
}

TEST_F(SharpPicturesTest, ThePageIsDrawnAtTheScreensPixels)
{
    if (ExpectedRatio() == 1) {
        GTEST_SKIP() << "only a screen of a higher ratio tells";
    }
    auto* page = AsQtWindow(window)->widget()->findChild<QtClientArea*>();
    ASSERT_NE(page, nullptr);
    EXPECT_GT(BlocksWithDetail(DrawnClient(page)), 0) << "the page is its pixels enlarged";
}

TEST_F(SharpPicturesTest, TheIndexShowsItsPicturesWholeAndItsTextAtTheScreensPixels)
{
    for (int i = 0; i < INDEX_ICON_COUNT; ++i) {
        appState.indexIcons[i] = LoadBitmapResource(&ProgramModule(), INDEX_ICON_RESOURCE_FIRST + i);
    }
    bool seen = false;
    IndexDialogState state{};
    state.dialogFont = &appState.font;
    state.chosenArticle = appState.currentArticle;
    RunScriptedDialogOf(&ProgramModule(), INDEX_DIALOG_ID, window, IndexDialogProc, reinterpret_cast<intptr_t>(&state),
                        [&](WindowHandle dialog) {
        auto* list = AsQtDialog(dialog)->widget()->findChild<QtClientArea*>();
        ASSERT_NE(list, nullptr);
        seen = true;
        const QImage drawn = DrawnClient(list);
        // The path to the chapter being read shows groups and chapters.
        for (int picture : {CLOSED_GROUP_BITMAP_ID, ARTICLE_BITMAP_ID}) {
            SCOPED_TRACE(picture);
            EXPECT_GT(ArtShown(drawn, picture), 0);
        }
        if (ExpectedRatio() > 1) {
            EXPECT_GT(BlocksWithDetail(drawn), 0) << "the list is its pixels enlarged";
        }
    });
    for (BitmapHandle& icon : appState.indexIcons) {
        if (icon != nullptr) {
            DeleteBitmap(icon);
            icon = nullptr;
        }
    }
    EXPECT_TRUE(seen);
}

} // namespace
