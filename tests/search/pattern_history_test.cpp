/*
 * Tests of the find history. RememberPattern records a pattern, PatternFromHistory copies the
 * entry at an index into a buffer and returns false past the end, and PatternHistoryCount gives
 * the number of entries. The history is held in appState.findHistory as line-feed-separated bytes,
 * and each case empties or fills it under an AppStateGuard. Kept feeds patterns in, then reads
 * from index 0 until a read fails. It also checks that the count agrees with the number read.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/pattern_history.h"
#include "search/search_engine.h"
#include "state/app_state.h"
#include "tests/support/app_state_guard.h"

namespace {

// Each pattern in turn, then the kept ones, newest first.
std::vector<std::string> Kept(const std::vector<std::string>& remembered)
{
    for (const std::string& pattern : remembered) {
        RememberPattern(reinterpret_cast<const uint8_t*>(pattern.c_str()));
    }
    std::vector<std::string> kept;
    uint8_t pattern[SEARCH_STRING_CAPACITY] = {};
    // Reading stops at the first index that returns false, so the kept list is exactly the entries
    // PatternFromHistory will hand out.
    for (int index = 0; PatternFromHistory(index, pattern); ++index) {
        kept.emplace_back(reinterpret_cast<const char*>(pattern));
    }
    EXPECT_EQ(PatternHistoryCount(), static_cast<int>(kept.size()));
    return kept;
}

TEST(PatternHistoryTest, NewestFirstWithoutRepeatsOrEmptyOnes)
{
    struct Case {
        const char* what;
        std::vector<std::string> remembered;
        std::vector<std::string> kept;
    };
    const std::string longest(SEARCH_PATTERN_LIMIT, 'a');
    const Case cases[] = {
        {"none", {}, {}},
        {"in turn", {"abc", "d*e"}, {"d*e", "abc"}},
        {"a repeat moves to the front", {"abc", "def", "abc"}, {"abc", "def"}},
        {"empty and line-feed patterns are not kept", {"abc", "", "a\nb"}, {"abc"}},
        {"the longest pattern whole", {longest}, {longest}},
        {"ten at most, the oldest dropped",
         {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"},
         {"p10", "p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2", "p1"}},
    };
    for (const Case& c : cases) {
        AppStateGuard guard;
        // A leading 0 byte empties the history, so each case starts with none kept.
        appState.findHistory[0] = 0;
        EXPECT_EQ(Kept(c.remembered), c.kept) << c.what;
    }
}

TEST(PatternHistoryTest, KeptBytesFromElsewhereAreReadSafely)
{
    AppStateGuard guard;
    // As a settings file might hold them: empty entries, no final line feed, an overlong entry.
    const std::string stored = "ab\n\n" + std::string(SEARCH_PATTERN_LIMIT + 5, 'x');
    // The copy carries no terminator, so the next line ends the bytes.
    std::copy(stored.begin(), stored.end(), appState.findHistory);
    appState.findHistory[stored.size()] = 0;
    // The empty entry between line feeds is skipped, and the overlong one is cut to
    // SEARCH_PATTERN_LIMIT bytes.
    EXPECT_EQ(Kept({}), (std::vector<std::string>{"ab", std::string(SEARCH_PATTERN_LIMIT, 'x')}));
    uint8_t untouched[SEARCH_STRING_CAPACITY] = {'q', 0};
    // Two entries are kept, so index 2 is past the end; a negative index also fails, and neither
    // call writes into the buffer.
    EXPECT_FALSE(PatternFromHistory(2, untouched));
    EXPECT_FALSE(PatternFromHistory(-1, untouched));
    EXPECT_EQ(untouched[0], 'q');
}

} // namespace
