#include "shell/bookmark_storage.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdlib>

#include "shell/settings_store.h"
#include "state/app_state.h"

// The stored entries are the list as it lies in memory; their layout is little-endian.
static_assert(std::endian::native == std::endian::little);

void InitBookmarks()
{
    appState.bookmarks = nullptr;
    appState.bookmarkCount = 0;
    LoadBookmarks();
}

void LoadBookmarks()
{
    uint32_t size = 0;
    auto* list = reinterpret_cast<uint16_t*>(ReadProductBinaryOr(BOOKMARKS_VALUE, nullptr, &size));
    FreeBookmarks();
    if (list == nullptr) {
        return;
    }
    size_t slots = size / sizeof(uint16_t);
    if (slots == 0) {
        // No room for even the 0 entry: the same as an empty list.
        std::free(list);
        return;
    }
    // Every walk over the list stops at its 0 entry, so the count must never reach past one.
    size_t limit = std::min<size_t>(slots - 1, BOOKMARK_COUNT_MAX);
    size_t count = 0;
    while (count < limit && list[count] != 0) {
        ++count;
    }
    list[count] = 0;
    appState.bookmarks = list;
    appState.bookmarkCount = static_cast<uint16_t>(count);
}

void StoreBookmarks()
{
    if (appState.bookmarks == nullptr) {
        const uint16_t emptyList = 0;
        WriteProductBinary(BOOKMARKS_VALUE, &emptyList, sizeof emptyList);
        return;
    }
    WriteProductBinary(BOOKMARKS_VALUE, appState.bookmarks,
                       static_cast<uint32_t>((appState.bookmarkCount + 1) * sizeof(uint16_t)));
}

void FreeBookmarks()
{
    std::free(appState.bookmarks);
    appState.bookmarks = nullptr;
    appState.bookmarkCount = 0;
}
