/*
 * Tests how CheckedAlloc handles a failed allocation: it shows an error box with no owner, runs
 * the exit sequence SetOutOfMemoryExit last handed down, and returns null. Successful calls,
 * including a size of 0, show nothing and run nothing. The fixture installs a counting exit
 * sequence for each test and restores the previous one afterwards.
 */
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "state/checked_alloc.h"
#include "tests/support/message_box_recorder.h"

// The failing allocations below must come back as null under AddressSanitizer too.
extern "C" const char* __asan_default_options()
{
    // Without this option AddressSanitizer would stop the process on a SIZE_MAX request instead of
    // returning null.
    return "allocator_may_return_null=1";
}

namespace {

// A plain function pointer carries no state, so the count lives here and SetUp sets it to zero.
int exitSequenceRuns = 0;

void CountExitSequence()
{
    ++exitSequenceRuns;
}

// Hands down an exit sequence that counts its runs, and takes back what was there before.
class CheckedAllocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        exitSequenceRuns = 0;
        previous = SetOutOfMemoryExit(CountExitSequence);
    }
    void TearDown() override { SetOutOfMemoryExit(previous); }

    ExitSequence previous = nullptr;
};

TEST_F(CheckedAllocTest, FailureTellsTheUserRunsTheExitSequenceHandedDownAndGivesNull)
{
    MessageBoxRecorder recorder;
    // volatile makes the size a run-time value, so the compiler cannot treat it as a known
    // constant request.
    volatile size_t tooMuch = SIZE_MAX;
    EXPECT_EQ(CheckedAlloc(tooMuch), nullptr);

    ASSERT_EQ(recorder.shown().size(), 1u);
    const MessageBoxRecorder::Shown& shown = recorder.shown()[0];
    EXPECT_EQ(shown.owner, nullptr);
    EXPECT_EQ(shown.text, u"There is not enough memory, aborting");
    EXPECT_EQ(shown.caption, u"Error");
    EXPECT_EQ(shown.type, 16u);
    EXPECT_EQ(exitSequenceRuns, 1);
}

TEST_F(CheckedAllocTest, FailureBeforeAnExitSequenceIsHandedDownOnlyTellsTheUser)
{
    SetOutOfMemoryExit(nullptr);
    MessageBoxRecorder recorder;
    volatile size_t tooMuch = SIZE_MAX;
    EXPECT_EQ(CheckedAlloc(tooMuch), nullptr);
    EXPECT_EQ(recorder.shown().size(), 1u);
    EXPECT_EQ(exitSequenceRuns, 0);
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
    EXPECT_EQ(exitSequenceRuns, 0);
}

} // namespace
