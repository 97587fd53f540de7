/*
 * Keeps recent patterns in appState.findHistory as one zero-ended buffer of entries, each ended by
 * a line feed, newest first. Entries parses the buffer again on each call; RememberPattern builds
 * the whole list anew and writes it back.
 */
#include "search/pattern_history.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_engine.h"
#include "state/app_state.h"

namespace {

constexpr char ENTRY_END = '\n';

std::vector<std::string> Entries()
{
    // At most FIND_HISTORY_CAPACITY - 1 bytes are read, the most RememberPattern writes.
    std::string_view kept(reinterpret_cast<const char*>(appState.findHistory),
                          strnlen(reinterpret_cast<const char*>(appState.findHistory), FIND_HISTORY_CAPACITY - 1));
    std::vector<std::string> entries;
    while (!kept.empty() && entries.size() < FIND_HISTORY_PATTERNS) {
        size_t end = kept.find(ENTRY_END);
        std::string_view entry = kept.substr(0, end);
        // Empty entries from two line feeds in a row are skipped; each entry is cut to
        // SEARCH_PATTERN_LIMIT bytes.
        if (!entry.empty()) {
            entries.emplace_back(entry.substr(0, SEARCH_PATTERN_LIMIT));
        }
        // A last entry with no line feed is still read whole.
        kept = end == std::string_view::npos ? std::string_view{} : kept.substr(end + 1);
    }
    return entries;
}

} // namespace

void RememberPattern(const uint8_t* pattern)
{
    std::string newest(reinterpret_cast<const char*>(pattern));
    if (newest.empty() || newest.find(ENTRY_END) != std::string::npos) {
        return;
    }
    std::string joined = newest + ENTRY_END;
    int count = 1;
    for (const std::string& entry : Entries()) {
        // Example: history "a", "b", "c" with a limit of 3 and newest "b" becomes "b", "a", "c";
        // the older "b" is dropped.
        if (entry != newest && count < FIND_HISTORY_PATTERNS) {
            joined += entry + ENTRY_END;
            ++count;
        }
    }
    std::memset(appState.findHistory, 0, FIND_HISTORY_CAPACITY);
    // Clearing first and copying one byte short of the capacity leave a zero after the text.
    std::memcpy(appState.findHistory, joined.data(), std::min<size_t>(joined.size(), FIND_HISTORY_CAPACITY - 1));
}

int PatternHistoryCount()
{
    return static_cast<int>(Entries().size());
}

bool PatternFromHistory(int index, uint8_t* pattern)
{
    std::vector<std::string> entries = Entries();
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        return false;
    }
    const std::string& entry = entries[static_cast<size_t>(index)];
    std::memcpy(pattern, entry.data(), entry.size());
    pattern[entry.size()] = 0;
    return true;
}
