#include <gtest/gtest.h>

#include "shell/prepare_dialog.h"

namespace {

struct FitCase {
    Rect frame;
    Rect expected;
};

bool SameRect(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(FitInsideTest, MovesAndShrinksIntoTheArea)
{
    const Rect area{0, 0, 1024, 768};
    const FitCase cases[] = {
        // Already inside: kept.
        {{100, 50, 600, 450}, {100, 50, 600, 450}},
        // Past the right and bottom edges: moved back, size kept.
        {{800, 600, 1200, 900}, {624, 468, 1024, 768}},
        // Stretched from the screen's top by the old bottom, as full screen did: 40 px too wide.
        {{40, 0, 1064, 768}, {0, 0, 1024, 768}},
        // Larger than the area: shrunk to it.
        {{-50, -50, 2000, 2000}, {0, 0, 1024, 768}},
    };
    for (const FitCase& c : cases) {
        Rect fitted = FitInside(c.frame, area);
        EXPECT_TRUE(SameRect(fitted, c.expected))
            << fitted.left << "," << fitted.top << "," << fitted.right << "," << fitted.bottom;
    }
    // An area that does not start at the origin: a second screen.
    Rect fitted = FitInside({0, 0, 300, 200}, {1024, 100, 2048, 868});
    EXPECT_TRUE(SameRect(fitted, {1024, 100, 1324, 300}));
}

} // namespace
