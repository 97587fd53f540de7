#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "state/app_state.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/article_builder.h"

// The application state as a test wants it: a letter mapping, the reverse flag and no window;
// restores what it found when it ends.
class ExportStateTest : public ::testing::Test {
protected:
    void SetUp() override;
    void SetMapping(int32_t fontAsciiBase, bool reverse);

    AppStateGuard appStateGuard;
};
