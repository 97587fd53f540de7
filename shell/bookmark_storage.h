#pragma once

#include <cstdint>

// The bookmark list of the application state (appState.bookmarks, bookmarkCount) and its stored
// form, the product value "Bookmarks": the entries as 16-bit little-endian numbers followed by a
// 16-bit 0. The list is a malloc'd block owned by the application state.

// At start-up: holds no list, then loads it.
void InitBookmarks();

// Replaces the list held with the stored one (none when the value is missing or unreadable). The
// list in memory always ends with its 0 entry: a stored value without one is cut after
// (size / 2 - 1) entries, and one with an earlier 0 entry ends there.
void LoadBookmarks();

// Writes the list with its 0 entry; without a list, two zero bytes.
void StoreBookmarks();

// Releases the list and holds none.
void FreeBookmarks();
