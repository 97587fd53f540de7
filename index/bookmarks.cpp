/*
 * Keeps the bookmark list in appState as a malloc'd array of article numbers ended by 0, with
 * bookmarkCount counting the entries before the 0. Adding copies the list into a block one entry
 * longer, and removing packs it down in place. Toggling picks between them, asking first unless
 * the don't-ask bit is set. PrependBookmarksGroup turns the list into index records (a heading
 * plus the bookmarked articles' links) and joins them in front of the index's records under a
 * single end record.
 */
#include "index/bookmarks.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/message_box.h"
#include "state/app_state.h"
#include "store/records.h"

namespace {

// Set in bookmarkDontAsk once Cancel is answered. While it is set, removal asks no question.
constexpr uint16_t DONT_ASK_BIT = 0x0001;
constexpr std::u16string_view REMOVE_QUESTION = u"Remove Bookmark?\n\nCancel - Don't ask again";
constexpr const char16_t* REMOVE_CAPTION = u"Bookmark";

// The group's records.
constexpr uint16_t GROUP_HEADING_ID = 0x8877;
constexpr uint8_t GROUP_STYLE = 0x01; // the normal font
constexpr uint8_t GROUP_HEADING_FLAGS = INDEX_SHOWN | INDEX_OPEN | GROUP_STYLE;
constexpr uint8_t GROUP_HEADING_LEVEL = 1;
constexpr char GROUP_HEADING_TEXT[] = "jiyu";
constexpr uint8_t GROUP_LINK_FLAGS = INDEX_SHOWN | GROUP_STYLE;
constexpr uint8_t GROUP_LINK_LEVEL = 2;
// An end record is this many zero bytes. Every record walk here stops at a zero flags byte.
constexpr size_t END_RECORD_SIZE = 5;
constexpr int BITS_PER_BYTE = 8;
constexpr uint16_t BYTE_MASK = 0xFF;

size_t RecordSize(const uint8_t* record)
{
    return static_cast<size_t>(NextIndexRecord(record) - record);
}

// The index's link record for an article; null without an index or such a record.
const uint8_t* FindLinkRecord(const uint8_t* index, uint16_t article)
{
    if (index == nullptr) {
        return nullptr;
    }
    // A link record's id is the article number with INDEX_ID_LINK set.
    auto id = static_cast<uint16_t>(article | INDEX_ID_LINK);
    for (const uint8_t* record = index; IndexRecordFlags(record) != 0; record = NextIndexRecord(record)) {
        if (IndexRecordId(record) == id) {
            return record;
        }
    }
    return nullptr;
}

// Bytes of the records before the end record.
size_t RecordsSize(const uint8_t* records)
{
    const uint8_t* record = records;
    while (IndexRecordFlags(record) != 0) {
        record = NextIndexRecord(record);
    }
    // The end record is left out, so two such spans can be copied back to back.
    return static_cast<size_t>(record - records);
}

// The id is written low byte first, then flags, level and the text with its NUL. The pointer
// returned is where the next record starts.
uint8_t* WriteRecord(uint8_t* out, uint16_t id, uint8_t flags, uint8_t level, const uint8_t* text)
{
    out[0] = static_cast<uint8_t>(id & BYTE_MASK);
    out[1] = static_cast<uint8_t>(id >> BITS_PER_BYTE);
    out[INDEX_FLAGS_OFFSET] = flags;
    out[INDEX_LEVEL_OFFSET] = level;
    size_t textSize = std::strlen(reinterpret_cast<const char*>(text)) + 1;
    std::memcpy(out + INDEX_TEXT_OFFSET, text, textSize);
    return out + INDEX_TEXT_OFFSET + textSize;
}

// The group alone, ended by its end record; null without memory.
uint8_t* BuildGroup(const uint8_t* index)
{
    // The first pass sums the heading and the found link records so that a single malloc, plus the
    // end record, holds the group. The second pass writes them. Bookmarks that have no link record
    // are skipped in both passes.
    size_t size = INDEX_TEXT_OFFSET + sizeof GROUP_HEADING_TEXT;
    for (uint16_t i = 0; i < appState.bookmarkCount; ++i) {
        const uint8_t* link = FindLinkRecord(index, appState.bookmarks[i]);
        if (link != nullptr) {
            size += RecordSize(link);
        }
    }
    auto* group = static_cast<uint8_t*>(std::malloc(size + END_RECORD_SIZE));
    if (group == nullptr) {
        return nullptr;
    }
    uint8_t* out = WriteRecord(group, GROUP_HEADING_ID, GROUP_HEADING_FLAGS, GROUP_HEADING_LEVEL,
                               reinterpret_cast<const uint8_t*>(GROUP_HEADING_TEXT));
    for (uint16_t i = 0; i < appState.bookmarkCount; ++i) {
        const uint8_t* link = FindLinkRecord(index, appState.bookmarks[i]);
        if (link != nullptr) {
            // Each link keeps its id and text but takes the group's flags and level 2, placing it
            // under the level-1 heading.
            out = WriteRecord(out, IndexRecordId(link), GROUP_LINK_FLAGS, GROUP_LINK_LEVEL, IndexRecordText(link));
        }
    }
    std::memset(out, 0, END_RECORD_SIZE);
    return group;
}

} // namespace

int IsCurrentBookmarked()
{
    if (appState.bookmarks == nullptr) {
        return 0;
    }
    // The walk ends at the 0 terminator rather than at bookmarkCount.
    for (const uint16_t* entry = appState.bookmarks; *entry != 0; ++entry) {
        if (*entry == appState.currentArticle) {
            return 1;
        }
    }
    return 0;
}

void AddCurrentBookmark()
{
    // A duplicate or a full list leaves everything unchanged.
    if (IsCurrentBookmarked() != 0 || appState.bookmarkCount == BOOKMARK_COUNT_MAX) {
        return;
    }
    size_t count = appState.bookmarkCount;
    // This leaves room for the old entries, the new one and the terminator: with 3 bookmarks, 5
    // units.
    auto* list = static_cast<uint16_t*>(std::malloc((count + 2) * sizeof(uint16_t)));
    if (list == nullptr) {
        return;
    }
    if (count != 0) {
        std::memcpy(list, appState.bookmarks, count * sizeof(uint16_t));
    }
    list[count] = appState.currentArticle;
    list[count + 1] = 0;
    // The old block is freed only after the new one is filled, so a failed malloc leaves the list
    // intact.
    std::free(appState.bookmarks);
    appState.bookmarks = list;
    appState.bookmarkCount = static_cast<uint16_t>(count + 1);
}

void RemoveCurrentBookmark()
{
    RemoveBookmark(appState.currentArticle);
}

void RemoveBookmark(uint16_t article)
{
    if (appState.bookmarks == nullptr) {
        return;
    }
    uint16_t* kept = appState.bookmarks;
    // Kept entries are copied down over matches in order, and each match lowers bookmarkCount.
    // With duplicates, every copy goes.
    for (const uint16_t* entry = appState.bookmarks; *entry != 0; ++entry) {
        if (*entry == article) {
            --appState.bookmarkCount;
        } else {
            *kept++ = *entry;
        }
    }
    *kept = 0;
}

void ToggleCurrentBookmark()
{
    if (IsCurrentBookmarked() == 0) {
        AddCurrentBookmark();
        return;
    }
    if ((appState.bookmarkDontAsk & DONT_ASK_BIT) != 0) {
        RemoveCurrentBookmark();
        return;
    }
    // The reader may move to another article while the question is up (another start can send
    // it to today's portion): the answer is about the article the question was asked for.
    const uint16_t asked = appState.currentArticle;
    int answer = ShowMessageBox(appState.mainWindow, REMOVE_QUESTION, REMOVE_CAPTION, MB_YESNOCANCEL);
    if (answer == IDCANCEL) {
        appState.bookmarkDontAsk |= DONT_ASK_BIT;
        RemoveBookmark(asked);
    } else if (answer != IDNO) {
        RemoveBookmark(asked);
    }
}

uint8_t* PrependBookmarksGroup(uint8_t* index)
{
    // With no list, or an empty one, the index comes back as it was.
    if (appState.bookmarks == nullptr || appState.bookmarkCount == 0) {
        return index;
    }
    uint8_t* group = BuildGroup(index);
    if (group == nullptr) {
        return index;
    }
    // Without an index, the group alone is the result; it already ends in its own end record.
    if (index == nullptr) {
        return group;
    }
    // Neither size includes its end record; one fresh end record closes the joined buffer.
    size_t groupSize = RecordsSize(group);
    size_t indexSize = RecordsSize(index);
    auto* joined = static_cast<uint8_t*>(std::malloc(groupSize + indexSize + END_RECORD_SIZE));
    if (joined == nullptr) {
        // Without memory for the join, the group is dropped and the index comes back unchanged.
        std::free(group);
        return index;
    }
    std::memcpy(joined, group, groupSize);
    std::memcpy(joined + groupSize, index, indexSize);
    std::memset(joined + groupSize + indexSize, 0, END_RECORD_SIZE);
    std::free(group);
    std::free(index);
    return joined;
}
