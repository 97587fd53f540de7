/*
 * Table-driven checks of the helpers that turn message arguments into scrolling. They cover how a
 * wheel turn becomes lines and when it zooms, how a scroll bar request becomes a line count from
 * the current place, and that each Pack function reads back through its matching accessor.
 */
#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/scroll_steps.h"
#include "platform/window_messages.h"

namespace {

TEST(WheelScrollLines, ThreeLinesAWholeNotchTowardTheEndWhenTurnedTowardTheUser)
{
    struct Case {
        int turn;
        int lines;
    };
    // A turn toward the user is negative and scrolls toward the end. Each whole WHEEL_DELTA is 3
    // lines, and any remainder is dropped, so -WHEEL_DELTA-60 still gives 3 while WHEEL_DELTA-1
    // gives 0.
    const Case cases[] = {
        {-WHEEL_DELTA, 3},      {-2 * WHEEL_DELTA, 6}, {WHEEL_DELTA, -3}, {10 * WHEEL_DELTA, -30},
        {WHEEL_DELTA - 1, 0},   {-(WHEEL_DELTA - 1), 0}, // short of a notch
        {-WHEEL_DELTA - 60, 3}, {0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WheelScrollLines(PackWheel(c.turn)), c.lines) << c.turn;
    }
}

TEST(WheelZooms, OnlyATurnWithCtrlHeldZoomsAndItKeepsItsDirection)
{
    struct Case {
        int turn;
        uint16_t keys;
        bool zooms;
    };
    // Only the MK_CONTROL bit decides whether a turn zooms. Other key bits, here the 0x0004 the
    // table notes as Shift, neither prevent zooming nor cause it.
    const Case cases[] = {
        {WHEEL_DELTA, MK_CONTROL, true}, {-WHEEL_DELTA, MK_CONTROL, true}, {3 * WHEEL_DELTA, MK_CONTROL, true},
        {WHEEL_DELTA, 0, false},         {-WHEEL_DELTA, 0, false},
        {WHEEL_DELTA, 0x0004, false}, // Shift alone
        {-WHEEL_DELTA, MK_CONTROL | 0x0004, true},
    };
    for (const Case& c : cases) {
        const uintptr_t wParam = PackWheel(c.turn, c.keys);
        EXPECT_EQ(WheelZooms(wParam), c.zooms) << c.turn << " " << c.keys;
        EXPECT_EQ(WheelTurn(wParam), c.turn) << c.keys;
        EXPECT_EQ(WheelKeys(wParam), c.keys) << c.turn;
    }
}

TEST(ScrollBarLines, EachRequestMovesFromWhereTheListStands)
{
    // Worked from the cases: thumb 33 gives 13 and thumb 5 gives -15, so a thumb request moves by
    // the thumb position minus 20.
    const ScrollPlace place{20, -9, 9};
    struct Case {
        unsigned request;
        int thumb;
        int lines;
    };
    // SB_ENDSCROLL moves nothing, whatever thumb it carries.
    const Case cases[] = {
        {SB_LINEUP, 0, -1},        {SB_LINEDOWN, 0, 1},      {SB_PAGEUP, 0, -9},     {SB_PAGEDOWN, 0, 9},
        {SB_THUMBPOSITION, 33, 13}, {SB_THUMBTRACK, 5, -15},  {SB_TOP, 0, -20},       {SB_BOTTOM, 0, 1},
        {SB_ENDSCROLL, 40, 0},
        // a thumb beyond 32767 reads as negative
        {SB_THUMBTRACK, 0x8005, -32763 - 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScrollBarLines(PackScroll(c.request, c.thumb), place), c.lines) << c.request << " " << c.thumb;
    }
}

TEST(MessageArguments, WhatIsPackedReadsBackAsItWasMeant)
{
    PackedSize size = UnpackSize(PackSize(640, 480));
    EXPECT_EQ(size.width, 640);
    EXPECT_EQ(size.height, 480);
    // Coordinates are unsigned words, as a tap's are.
    PackedPoint point = UnpackPoint(PackPoint(0xFFFF, 3));
    // PackPoint keeps 0xFFFF as 65535 instead of turning it into -1.
    EXPECT_EQ(point.x, 0xFFFF);
    EXPECT_EQ(point.y, 3);
    uintptr_t command = PackCommand(1045, LBN_SELCHANGE);
    EXPECT_EQ(CommandId(command), 1045);
    EXPECT_EQ(CommandCode(command), LBN_SELCHANGE);
    uintptr_t scroll = PackScroll(SB_THUMBTRACK, -2);
    EXPECT_EQ(ScrollRequestOf(scroll), static_cast<unsigned>(SB_THUMBTRACK));
    EXPECT_EQ(ScrollThumb(scroll), -2);
    EXPECT_EQ(WheelTurn(PackWheel(-WHEEL_DELTA)), -WHEEL_DELTA);
    // The 1 in the other word of the packed value must not change the activation state that is
    // read.
    EXPECT_EQ(ActivationState(static_cast<uintptr_t>(MakeLong(WA_ACTIVE, 1))), WA_ACTIVE);
}

} // namespace
