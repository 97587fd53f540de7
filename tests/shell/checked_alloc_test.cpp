#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/message_loop.h"
#include "shell/settings_load_save.h"
#include "state/checked_alloc.h"
#include "tests/shell/settings_fixture.h"
#include "tests/support/message_box_recorder.h"

// The failing allocation below must come back as null under AddressSanitizer too.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

using CheckedAllocTest = SettingsTest;

// The settings load hands the shell's exit sequence down: from then on running out of memory ends
// the program with its settings kept.
TEST_F(CheckedAllocTest, FailureAfterTheSettingsLoadRunsTheExitSequence)
{
    LoadSettings();
    MessageBoxRecorder recorder;
    appState.bookmarks = static_cast<uint16_t*>(std::malloc(sizeof(uint16_t)));
    appState.bookmarks[0] = 0;

    volatile size_t tooMuch = SIZE_MAX;
    EXPECT_EQ(CheckedAlloc(tooMuch), nullptr);

    ASSERT_EQ(recorder.shown().size(), 1u);
    EXPECT_EQ(recorder.shown()[0].text, u"There is not enough memory, aborting");
    EXPECT_EQ(appState.bookmarks, nullptr);
    EXPECT_TRUE(QuitRequested());
    TakeQuitRequest();
}

} // namespace
