/*
 * Checks that DrawScrollBarInBands paints a scroll bar with exactly the pixels the Fusion style's
 * own drawComplexControl call gives, and that it refuses, returning false and painting nothing,
 * where the painter is scaled, half opaque, set to Xor, or the bar is short. DrawnBar turns a
 * ScrollBarCase into a real OptionBar, takes its style option, lays the case's pointer state over
 * it and paints through a translated, clipped painter onto a coloured picture. Both drawings
 * therefore see the same surroundings. The parameterized test compares the two pictures pixel for
 * pixel, and the refusal test compares the picture with a copy taken before painting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <memory>
#include <ostream>
#include <string>

#include "platform/qt/qt_scroll_bar_bands.h"

namespace {

// A scroll bar whose style option the tests can take.
class OptionBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // initStyleOption is protected in QScrollBar, so this subclass exposes it to the tests.
    // Setting subControls to SC_All asks the style for every part of the bar, so a part left out
    // by the bands would show as a pixel difference.
    QStyleOptionSlider Option() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        return option;
    }
};

// One bar to draw. Its range runs from 0 to maximum, and the printer below names a failing case by
// its name field.
struct ScrollBarCase {
    const char* name;
    Qt::Orientation orientation;
    QSize size;
    int maximum;
    int value;
    int pageStep;
    bool enabled;
    Qt::LayoutDirection direction;
    // What the pointer is over or presses, as the bar itself would set it.
    QStyle::SubControls active = QStyle::SC_None;
    // ORed into the option's state after the bar fills it in, so a case can add hover or press to
    // what an idle bar reports.
    QStyle::State pointerState = QStyle::State_None;
};

// Lets gtest print a case by its name in failure messages instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ScrollBarCase& scrollBarCase)
{
    return out << scrollBarCase.name;
}

// The bar sits 7 pixels right and 5 down inside a picture grown by twice this offset, so a 16x600
// bar gets a 30x610 picture. That leaves a margin of BELOW on every side, where any paint outside
// the bar would show.
constexpr QPoint BAR_OFFSET(7, 5);
const QColor BELOW(40, 90, 160);

std::unique_ptr<QStyle> Fusion()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

// The bar drawn, straight or in bands, as in a window over a coloured picture; for bands, whether
// they were drawn.
QImage DrawnBar(const QStyle* style, const ScrollBarCase& shown, bool inBands, bool* bandsDrawn = nullptr)
{
    OptionBar bar(shown.orientation);
    bar.setRange(0, shown.maximum);
    bar.setPageStep(shown.pageStep);
    bar.setValue(shown.value);
    bar.setEnabled(shown.enabled);
    bar.setLayoutDirection(shown.direction);
    bar.resize(shown.size);
    QStyleOptionSlider option = bar.Option();
    // Applied after Option() so they override what the bar itself reported.
    option.activeSubControls = shown.active;
    option.state |= shown.pointerState;
    QImage picture(shown.size + QSize(2 * BAR_OFFSET.x(), 2 * BAR_OFFSET.y()), QImage::Format_ARGB32_Premultiplied);
    picture.fill(BELOW);
    // As a widget's painter in its window: moved to the bar, and kept to it.
    QPainter painter(&picture);
    painter.translate(BAR_OFFSET);
    // The painter is already translated, so bar.rect(), which starts at 0,0, clips to exactly the
    // bar's place in the picture.
    painter.setClipRect(bar.rect());
    // bandsDrawn must point somewhere whenever inBands is true; the straight drawing never touches
    // it.
    if (inBands) {
        *bandsDrawn = DrawScrollBarInBands(style, &option, &painter, &bar);
    } else {
        style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    }
    return picture;
}

class ScrollBarBandsTest : public ::testing::TestWithParam<ScrollBarCase> {};

// Drawn in bands, a scroll bar has the very pixels the style draws it with straight.
TEST_P(ScrollBarBandsTest, BandsHaveTheStraightDrawingsPixels)
{
    const std::unique_ptr<QStyle> style = Fusion();
    bool bandsDrawn = false;
    // Both drawings use the same style object and the same case, so any difference between the
    // images comes from the banding alone.
    const QImage banded = DrawnBar(style.get(), GetParam(), true, &bandsDrawn);
    EXPECT_TRUE(bandsDrawn);
    // QImage equality compares size, format and every pixel, so even a one-pixel seam between
    // bands fails the test.
    EXPECT_EQ(banded, DrawnBar(style.get(), GetParam(), false));
}

// Test names come from each case's name field. short_slider_at_end uses a page step of 3 out of
// 500 with the value at the maximum, so the slider is as short as the style makes it and sits at
// the end; groove_only has a range of 0 to 0.
INSTANTIATE_TEST_SUITE_P(
    Bars, ScrollBarBandsTest,
    ::testing::Values(ScrollBarCase{"groove_only", Qt::Vertical, {16, 600}, 0, 0, 10, true, Qt::LeftToRight},
                      ScrollBarCase{"long_slider", Qt::Vertical, {16, 600}, 10, 4, 30, true, Qt::LeftToRight},
                      ScrollBarCase{"short_slider_at_end", Qt::Vertical, {17, 333}, 500, 500, 3, true, Qt::LeftToRight},
                      ScrollBarCase{"one_row_past_a_band", Qt::Vertical, {16, 96}, 100, 50, 10, true, Qt::LeftToRight},
                      ScrollBarCase{"disabled", Qt::Vertical, {16, 500}, 50, 0, 10, false, Qt::LeftToRight},
                      ScrollBarCase{"right_to_left", Qt::Vertical, {16, 400}, 80, 20, 10, true, Qt::RightToLeft},
                      ScrollBarCase{"horizontal_tall", Qt::Horizontal, {600, 120}, 100, 70, 10, true, Qt::RightToLeft},
                      ScrollBarCase{"slider_under_pointer", Qt::Vertical, {16, 500}, 10, 5, 20, true, Qt::LeftToRight,
                                    QStyle::SC_ScrollBarSlider, QStyle::State_MouseOver},
                      ScrollBarCase{"slider_pressed", Qt::Vertical, {16, 500}, 10, 5, 20, true, Qt::LeftToRight,
                                    QStyle::SC_ScrollBarSlider, QStyle::State_Sunken},
                      ScrollBarCase{"down_arrow_pressed", Qt::Vertical, {16, 500}, 10, 5, 20, true, Qt::LeftToRight,
                                    QStyle::SC_ScrollBarAddLine, QStyle::State_Sunken}),
    [](const ::testing::TestParamInfo<ScrollBarCase>& info) { return std::string(info.param.name); });

// Where bands could differ from the straight drawing, or would gain nothing, nothing is drawn.
TEST(ScrollBarBands, RefusedWhereTheyCouldDiffer)
{
    const std::unique_ptr<QStyle> style = Fusion();
    OptionBar tall(Qt::Vertical);
    tall.resize(16, 600);
    OptionBar shortBar(Qt::Vertical);
    shortBar.resize(16, 40);
    struct Refusal {
        const char* name;
        OptionBar* bar;
        // A captureless lambda converts to this plain function pointer, so the table below needs
        // no std::function.
        void (*prepare)(QPainter*);
    };
    const Refusal refusals[] = {
        {"scaled", &tall, [](QPainter* painter) { painter->scale(2, 2); }},
        {"half_opaque", &tall, [](QPainter* painter) { painter->setOpacity(0.5); }},
        {"not_drawn_over", &tall, [](QPainter* painter) { painter->setCompositionMode(QPainter::CompositionMode_Xor); }},
        {"shorter_than_a_band", &shortBar, [](QPainter*) {}},
    };
    for (const Refusal& refusal : refusals) {
        // The picture is neither translated nor clipped here, and at 700x700 it is larger than
        // either bar, so any painting a refusal let through would land on it.
        QImage picture(700, 700, QImage::Format_ARGB32_Premultiplied);
        picture.fill(BELOW);
        // Qt's implicit sharing keeps before holding the unpainted pixels once the painter writes
        // to picture.
        const QImage before = picture;
        QPainter painter(&picture);
        refusal.prepare(&painter);
        const QStyleOptionSlider option = refusal.bar->Option();
        EXPECT_FALSE(DrawScrollBarInBands(style.get(), &option, &painter, refusal.bar)) << refusal.name;
        // The painter is ended before the comparison so that nothing it drew is still pending when
        // the pixels are read.
        painter.end();
        EXPECT_EQ(picture, before) << refusal.name;
    }
}

} // namespace
