/*
 * Checks that PlaceBeside puts a dialog of fixed size beside the reader's frame and keeps it
 * inside the work area. A parameter table covers each case: room on the left, room on the right,
 * room on neither side, a reader off an edge, a second screen and a work area smaller than the
 * dialog. A separate sweep moves the reader across the screen and checks that, while either side
 * has room, the dialog never covers it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "search/find_all_placement.h"

// Found by argument lookup, as Rect is: the table compares and prints frames.
static bool operator==(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

namespace {

// The dialog's size; where it was made does not count.
constexpr Rect DIALOG{40, 30, 40 + 455, 30 + 325};
// A screen of 1920 x 1080 with a panel of 40 pixels along its bottom.
constexpr Rect WORK_AREA{0, 0, 1920, 1040};

// One row of the table; its name becomes the test's suffix through the lambda at the end of the
// instantiation.
struct Placement {
    std::string name;
    Rect reader;
    Rect workArea;
    Rect expected;
};

bool Overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so frames that only touch do not overlap. Example: a dialog
    // ending at x 600 beside a reader starting at 600 gives 600 < 600, false.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class PlaceBesideTest : public ::testing::TestWithParam<Placement> {};

TEST_P(PlaceBesideTest, StandsBesideTheReaderInsideTheWorkArea)
{
    const Placement& placement = GetParam();
    // Only DIALOG's width and height matter, so its position of 40, 30 has no effect on the
    // result.
    const Rect placed = PlaceBeside(DIALOG, placement.reader, placement.workArea);
    EXPECT_EQ(placed, placement.expected);
    EXPECT_TRUE(LiesWithin(placed, placement.workArea)) << placed;
}

// Worked cases: a reader at 600 leaves 600 ≥ 455 on its left, so the dialog takes 145..600,
// top-aligned at 100. A reader from 200 to 1620 leaves 200 on the left and 300 on the right, so it
// takes the right edge, 1465..1920. A reader top of 900 would end at 1225 past 1040, so the dialog
// is lifted to 715.
INSTANTIATE_TEST_SUITE_P(
    Placements, PlaceBesideTest,
    ::testing::Values(
        Placement{"RoomOnBothSidesTakesTheLeft", {600, 100, 1300, 900}, WORK_AREA, {145, 100, 600, 425}},
        Placement{"ExactlyRoomOnTheLeft", {455, 0, 1500, 700}, WORK_AREA, {0, 0, 455, 325}},
        Placement{"NoRoomOnTheLeftTakesTheRight", {0, 0, 1000, 800}, WORK_AREA, {1000, 0, 1455, 325}},
        Placement{"AReaderPartlyOffTheLeftEdge", {-300, 100, 700, 900}, WORK_AREA, {700, 100, 1155, 425}},
        Placement{"NeitherSideFitsTheWiderOneIsCoveredLess", {200, 50, 1620, 700}, WORK_AREA,
                  {1465, 50, 1920, 375}},
        Placement{"NeitherSideFitsTheLeftIsWider", {400, 50, 1820, 700}, WORK_AREA, {0, 50, 455, 375}},
        Placement{"FullScreenGoesToTheLeftEdge", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {0, 0, 455, 325}},
        Placement{"AReaderLowOnTheScreenLiftsTheDialog", {600, 900, 1300, 1500}, WORK_AREA,
                  {145, 715, 600, 1040}},
        Placement{"AReaderAboveTheWorkAreaLowersIt", {600, -80, 1300, 700}, WORK_AREA, {145, 0, 600, 325}},
        Placement{"ASecondScreen", {2500, 200, 3400, 900}, {1920, 0, 3840, 1080}, {2045, 200, 2500, 525}},
        Placement{"AWorkAreaSmallerThanTheDialogCutsIt", {0, 0, 400, 300}, {0, 0, 400, 300}, {0, 0, 400, 300}}),
    [](const ::testing::TestParamInfo<Placement>& info) { return info.param.name; });

TEST(PlaceBesideTest, WithRoomOnEitherSideTheReaderIsNotCovered)
{
    // The reader is 700 wide in a 1920 work area, so one side always has at least 610 ≥ 455 free.
    // Steps of 97 give 13 positions, from 0 up to 1164.
    for (int left = 0; left + 700 <= WORK_AREA.right; left += 97) {
        const Rect reader{left, 100, left + 700, 900};
        const Rect placed = PlaceBeside(DIALOG, reader, WORK_AREA);
        EXPECT_TRUE(LiesWithin(placed, WORK_AREA)) << placed;
        EXPECT_FALSE(Overlap(placed, reader)) << "reader at " << left << ": " << placed;
    }
}

} // namespace
