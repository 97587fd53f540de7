/*
 * Checks how the bookmark list is read from and written to the binary value under PRODUCT_KEY.
 * Each entry takes two bytes, low byte first, and the list held in appState.bookmarks ends with a
 * 0 entry just past bookmarkCount. InitBookmarks loads the list, LoadBookmarks loads it again over
 * the one held, StoreBookmarks writes it, and FreeBookmarks leaves a null list.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "shell/bookmark_storage.h"
#include "shell/settings_store.h"
#include "tests/shell/settings_fixture.h"

namespace {

using BookmarkStorageTest = SettingsTest;

// Reads bookmarkCount + 1 entries so the closing 0 entry is part of what is compared; a list held
// as {5, 2, 9, 0} has a count of 3.
std::vector<uint16_t> HeldList()
{
    std::vector<uint16_t> entries;
    for (uint16_t i = 0; i <= appState.bookmarkCount; ++i) {
        entries.push_back(appState.bookmarks[i]);
    }
    return entries;
}

struct LoadCase {
    const char* what;
    std::vector<uint8_t> stored;
    std::vector<uint16_t> held; // with the 0 entry; empty: no list held
};

TEST_F(BookmarkStorageTest, LoadedListAlwaysEndsWithItsZeroEntry)
{
    // Six bytes {5,0,2,0,9,0} make three pairs, so the last pair gives way to the 0 entry and {5,
    // 2, 0} is held.
    const LoadCase cases[] = {
        {"as stored", {5, 0, 2, 0, 9, 0, 0, 0}, {5, 2, 9, 0}},
        {"empty list", {0, 0}, {0}},
        {"no 0 entry: cut after size / 2 - 1 entries", {5, 0, 2, 0, 9, 0}, {5, 2, 0}},
        {"an earlier 0 entry ends the list", {5, 0, 0, 0, 9, 0, 0, 0}, {5, 0}},
        {"odd size loses its last byte", {5, 0, 0, 0, 7}, {5, 0}},
        {"a lone byte is no list", {5}, {}},
        {"nothing stored is no list", {}, {}},
    };
    for (const LoadCase& c : cases) {
        SetStoredValue(PRODUCT_KEY, BOOKMARKS_VALUE, REG_BINARY, c.stored);
        InitBookmarks();
        if (c.held.empty()) {
            EXPECT_EQ(appState.bookmarks, nullptr) << c.what;
            EXPECT_EQ(appState.bookmarkCount, 0) << c.what;
        } else {
            ASSERT_NE(appState.bookmarks, nullptr) << c.what;
            EXPECT_EQ(HeldList(), c.held) << c.what;
        }
        FreeBookmarks();
    }
}

TEST_F(BookmarkStorageTest, LoadReplacesTheListHeld)
{
    SetStoredValue(PRODUCT_KEY, BOOKMARKS_VALUE, REG_BINARY, {4, 0, 0, 0});
    InitBookmarks();
    LoadBookmarks();
    EXPECT_EQ(HeldList(), (std::vector<uint16_t>{4, 0}));
    FreeBookmarks();
    EXPECT_EQ(appState.bookmarks, nullptr);
}

TEST_F(BookmarkStorageTest, MissingValueHoldsNoList)
{
    InitBookmarks();
    EXPECT_EQ(appState.bookmarks, nullptr);
    EXPECT_EQ(appState.bookmarkCount, 0);
}

TEST_F(BookmarkStorageTest, StoreWritesTheEntriesAndTheZeroEntry)
{
    uint16_t list[] = {5, 2, 9, 0};
    appState.bookmarks = list;
    appState.bookmarkCount = 3;
    StoreBookmarks();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, BOOKMARKS_VALUE), (StoredValue{REG_BINARY, {5, 0, 2, 0, 9, 0, 0, 0}}));

    // With a count of 0 only the 0 entry is written, as two bytes.
    appState.bookmarkCount = 0;
    list[0] = 0;
    StoreBookmarks();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, BOOKMARKS_VALUE), (StoredValue{REG_BINARY, {0, 0}}));
    appState.bookmarks = nullptr;

    // bookmarks was set to null above, so this store runs with no list held and overwrites the
    // stored {1, 0, 0, 0} with an empty list.
    SetStoredValue(PRODUCT_KEY, BOOKMARKS_VALUE, REG_BINARY, {1, 0, 0, 0});
    StoreBookmarks();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, BOOKMARKS_VALUE), (StoredValue{REG_BINARY, {0, 0}}));
}

} // namespace
