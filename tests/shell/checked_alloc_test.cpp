#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/message_loop.h"
#include "shell/checked_alloc.h"
#include "tests/shell/settings_fixture.h"
#include "tests/support/message_box_recorder.h"

// The failing allocation below must come back as null under AddressSanitizer too.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

using CheckedAllocTest = SettingsTest;

TEST_F(CheckedAllocTest, FailureTellsTheUserRunsTheExitSequenceAndGivesNull)
{
    MessageBoxRecorder recorder;
    appState.bookmarks = static_cast<uint16_t*>(std::malloc(sizeof(uint16_t)));
    appState.bookmarks[0] = 0;

    volatile size_t tooMuch = SIZE_MAX;
    EXPECT_EQ(CheckedAlloc(tooMuch), nullptr);

    ASSERT_EQ(recorder.shown().size(), 1u);
    const MessageBoxRecorder::Shown& shown = recorder.shown()[0];
    EXPECT_EQ(shown.owner, nullptr);
    EXPECT_EQ(shown.text, u"There is not enough memory, aborting");
    EXPECT_EQ(shown.caption, u"Error");
    EXPECT_EQ(shown.type, 16u);
    EXPECT_EQ(appState.bookmarks, nullptr);
    EXPECT_TRUE(QuitRequested());
    TakeQuitRequest();
}

TEST_F(CheckedAllocTest, SuccessAsksNothing)
{
    MessageBoxRecorder recorder;
    for (size_t size : {size_t{0}, size_t{64}}) {
        void* block = CheckedAlloc(size);
        EXPECT_NE(block, nullptr) << size;
        std::free(block);
    }
    EXPECT_TRUE(recorder.shown().empty());
    EXPECT_FALSE(QuitRequested());
}

} // namespace
