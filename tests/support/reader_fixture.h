#pragma once

#include <string>

#include <gtest/gtest.h>

#include "state/app_state.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/test_window.h"
#include "view/article_view.h"

// The application state with a view on a test window, showing one article of the embedded book.
// Restores the state it found when it ends.
class ReaderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows `article` from row 0 and paints it once, so rowsDrawn is known.
    void Show(int article);

    TestWindow window;
    AppStateGuard appStateGuard;
};
