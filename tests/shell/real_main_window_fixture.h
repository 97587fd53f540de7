#pragma once

#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/handles.h"
#include "state/app_state.h"
#include "tests/support/app_state_guard.h"

// The real main window of a registered class on Qt's offscreen platform, over a fresh
// application state that reads Psalm 119 (many pages, a heading, a subheading, labelled verses)
// in DejaVu Sans 16. The state before the test comes back afterwards.
class RealMainWindowTest : public ::testing::Test {
protected:
    static constexpr uint16_t LONG_ARTICLE = 119;
    static constexpr int32_t FONT_SIZE = 16;
    static constexpr std::u16string_view FACE = u"DejaVu Sans";

    // Registers the main window's class under this name, once for the suite.
    static void RegisterClass(std::u16string_view className);

    void SetUp() override;
    void TearDown() override;

    // Creates the window of that class as start-up does, with `lastPosition` as the stored top row.
    void Create(std::u16string_view className, uint16_t lastPosition);
    // Ends the window as closing it does, and takes the quit request it posts.
    void Destroy();

    WindowHandle window = nullptr;

private:
    AppStateGuard appStateGuard;
};
