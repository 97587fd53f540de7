/*
 * Checks the application style that UseAppStyle installs. A menu bar made by NewMenuBar gets its
 * overflow arrow picture only once the arrow shows, and then matches a bar built directly. Other
 * standard icons match the base platform style's, and a flat tool button draws focus only when it
 * comes from the keyboard. Pictures are compared pixel by pixel at two device ratios and three
 * icon modes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <memory>

#include "platform/qt/qt_app_style.h"

namespace {

constexpr int NARROW_WIDTH = 60;
constexpr int MENU_COUNT = 8;
constexpr int ARROW_PICTURE = 16;
constexpr int TOOL_SIZE = 24;

// Finds the bar's overflow button by the object name Qt gives it, looking among direct children
// only.
QToolButton* OverflowArrow(QMenuBar* bar)
{
    return bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
}

// A bar far too narrow for its menus, shown, so that its overflow arrow shows.
void Overflow(QMenuBar* bar)
{
    for (int i = 0; i < MENU_COUNT; ++i) {
        bar->addMenu(QStringLiteral("&Menu %1").arg(i));
    }
    // Eight menus cannot fit in 60 pixels, so the bar must overflow; processing events lets the
    // layout run and the arrow's visibility update before the caller checks it.
    bar->setFixedWidth(NARROW_WIDTH);
    bar->show();
    QApplication::processEvents();
}

bool SamePictures(const QIcon& a, const QIcon& b)
{
    for (qreal ratio : {1.0, 2.0}) {
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            const QSize size(ARROW_PICTURE, ARROW_PICTURE);
            if (a.pixmap(size, ratio, mode).toImage() != b.pixmap(size, ratio, mode).toImage()) {
                return false;
            }
        }
    }
    return true;
}

class MenuBarStyleTest : public ::testing::TestWithParam<Qt::LayoutDirection> {};

// A bar made by NewMenuBar has no arrow picture until the arrow shows; then it has the picture a
// bar made by the style straight away has, in either direction.
TEST_P(MenuBarStyleTest, ArrowGetsThePlatformPictureWhenItShows)
{
    UseAppStyle();
    QWidget window;
    window.setLayoutDirection(GetParam());
    // Both bars are declared after the window, so their unique pointers delete them first and the
    // window never deletes them a second time.
    std::unique_ptr<QMenuBar> deferred(NewMenuBar(&window));
    std::unique_ptr<QMenuBar> straight(new QMenuBar(&window));
    QToolButton* deferredArrow = OverflowArrow(deferred.get());
    QToolButton* straightArrow = OverflowArrow(straight.get());
    ASSERT_NE(deferredArrow, nullptr);
    ASSERT_NE(straightArrow, nullptr);
    EXPECT_TRUE(deferredArrow->icon().isNull());
    ASSERT_FALSE(straightArrow->icon().isNull());

    // The window is shown before the bars overflow, so that their arrows can become visible.
    window.show();
    Overflow(deferred.get());
    Overflow(straight.get());
    ASSERT_TRUE(deferredArrow->isVisible()) << "the bar does not overflow";
    ASSERT_FALSE(deferredArrow->icon().isNull());
    EXPECT_TRUE(SamePictures(deferredArrow->icon(), straightArrow->icon()));
    EXPECT_EQ(deferredArrow->icon().availableSizes(), straightArrow->icon().availableSizes());
}

INSTANTIATE_TEST_SUITE_P(Directions, MenuBarStyleTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

// Other pictures of the style are the platform style's own, while a bar is made or not.
TEST(AppStyle, OtherPicturesAreThePlatformStyles)
{
    UseAppStyle();
    // The cast fails, and the test stops, unless the installed style is an AppStyle.
    auto* appStyle = dynamic_cast<AppStyle*>(QApplication::style());
    ASSERT_NE(appStyle, nullptr);
    const QStyle* style = appStyle;
    const QStyle* platform = appStyle->baseStyle();
    for (QStyle::StandardPixmap which :
         {QStyle::SP_MessageBoxWarning, QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_ArrowBack}) {
        EXPECT_TRUE(SamePictures(style->standardIcon(which), platform->standardIcon(which))) << which;
    }
    EXPECT_TRUE(SamePictures(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton),
                             platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
}

// A flat tool button shows the keyboard's focus, and only the keyboard's.
TEST(AppStyle, AToolButtonShowsTheKeyboardFocus)
{
    UseAppStyle();
    QToolButton button;
    button.setAutoRaise(true);
    button.resize(TOOL_SIZE, TOOL_SIZE);
    // Draws the button's complex control onto a fresh white image with the given extra state, so
    // two calls differ only by that state.
    auto draw = [&](QStyle::State extra) {
        QImage image(TOOL_SIZE, TOOL_SIZE, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOptionToolButton option;
        option.initFrom(&button);
        option.rect = QRect(0, 0, TOOL_SIZE, TOOL_SIZE);
        option.subControls = QStyle::SC_ToolButton;
        option.state = QStyle::State_Enabled | QStyle::State_AutoRaise | extra;
        QPainter painter(&image);
        QApplication::style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
        return image;
    };
    QImage plain = draw({});
    EXPECT_NE(draw(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange), plain);
    // Focus without the keyboard-change flag must draw exactly as no focus at all.
    EXPECT_EQ(draw(QStyle::State_HasFocus), plain) << "a click's focus is not drawn";
}

} // namespace
