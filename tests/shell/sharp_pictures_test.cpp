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
#include "platform/message_loop.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "resources/book_module.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "shell/about_dialog.h"
#include "shell/start_up.h"
#include "state/app_state.h"
#include "tests/shell/dialog_script.h"

namespace {

constexpr int TOOL_BUTTON_COUNT = 6;

const ResourceModule& Program()
{
    static const ResourceModule program = ProgramResources(BOOK_MODULE.entries);
    return program;
}

int ExpectedRatio()
{
    const char* given = std::getenv("ORVANEL_TEST_PIXEL_RATIO");
    return given != nullptr ? std::atoi(given) : 1;
}

// The colours of a bitmap resource's art.
QSet<QRgb> ArtColours(int bitmapId)
{
    QSet<QRgb> colours;
    BitmapHandle bitmap = LoadBitmapResource(&Program(), bitmapId);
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

// The widget as the screen shows it, at the screen's ratio.
QImage Drawn(QWidget* widget)
{
    QPixmap grabbed = widget->grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), ExpectedRatio());
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

class SharpPicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(RegisterMainWindowClass(&Program(), u"SharpPicturesTest")); }

    void SetUp() override
    {
        saved = appState;
        appState = AppState{};
        appState.instance = &Program();
        appState.flags = DEFAULT_FLAGS;
        appState.currentArticle = 1;
        appState.font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
        appState.font.fontSize = 16;
        window = CreateWindowEx(WS_EX_WINDOWEDGE, u"SharpPicturesTest", u"Sharp pictures", WS_VISIBLE | WS_VSCROLL);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOWNORMAL);
    }
    void TearDown() override
    {
        DestroyWindow(window);
        TakeQuitRequest();
        appState = saved;
    }

    WindowHandle window = nullptr;
    AppState saved{};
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
    RunScriptedDialogOf(&Program(), ABOUT_DIALOG_ID, window, AboutDialogProc, 0, [&](WindowHandle dialog) {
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

} // namespace
