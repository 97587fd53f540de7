#pragma once

#include <cstdint>

// The bookmark operations on appState.bookmarks for the current article, and the bookmarks group
// that the index shows in front of its own records.

// 1 when currentArticle is an entry of the list, else 0 (also without a list).
int IsCurrentBookmarked();

// Appends currentArticle unless it is already an entry. Without memory for the longer list
// nothing changes.
void AddCurrentBookmark();

// Drops every entry equal to currentArticle, or to article; the others keep their order. The
// block keeps its size.
void RemoveCurrentBookmark();
void RemoveBookmark(uint16_t article);

// Command "&Bookmark": adds the current article, or removes it after asking (unless told not to
// ask again). Cancel removes it and stops the question for the rest of the run; No keeps it. The
// answer is about the article asked for, even when the reader moved on while the question was up.
void ToggleCurrentBookmark();

// The index records (a malloc'd buffer, or null) with the bookmarks group in front: a heading and
// one link per bookmarked article that has a link record in the index, in list order. The inputs
// are taken over; the result is a malloc'd buffer the caller frees. Returns `index` unchanged when
// there are no bookmarks or no memory for the group.
uint8_t* PrependBookmarksGroup(uint8_t* index);
