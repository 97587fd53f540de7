/*
 * Tests the bookmark list in appState and PrependBookmarksGroup, which puts a bookmarks group at
 * the head of an index record buffer. The list is an array of article numbers ended by a 0 entry,
 * with its length in bookmarkCount and freed with std::free. Tests build it directly or through
 * AddCurrentBookmark, and Entries checks both forms after each change. Toggling asks through a
 * message box before removing, recorded by MessageBoxRecorder. The index tests compare the built
 * buffer byte for byte with records written by AppendRecord.
 */
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "index/bookmarks.h"
#include "state/app_state.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_window.h"

namespace {

using Bytes = std::vector<uint8_t>;

void AppendRecord(Bytes& out, uint16_t id, uint8_t flags, uint8_t level, const std::string& text)
{
    // Record layout: id as two little-endian bytes, a flags byte, a level byte, then the text and
    // a terminating 0.
    out.push_back(static_cast<uint8_t>(id & 0xFF));
    out.push_back(static_cast<uint8_t>(id >> 8));
    out.push_back(flags);
    out.push_back(level);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// A small index: a group, links to articles 5, 2 (twice, the first counts) and 9, and a group
// entry numbered 7 that is not a link.
Bytes FixtureIndexRecords()
{
    Bytes records;
    AppendRecord(records, 0x8001, 0x8C, 0, "top");
    AppendRecord(records, 0x4005, 0x01, 1, "e");
    AppendRecord(records, 0x4002, 0x01, 1, "b");
    AppendRecord(records, 0x8007, 0x01, 1, "g");
    AppendRecord(records, 0x4009, 0x01, 1, "ih");
    AppendRecord(records, 0x4002, 0x01, 1, "other");
    return records;
}

// Five zero bytes: a record with id, flags and level 0 and an empty text; every index buffer here
// ends with it.
const Bytes END_RECORD = {0, 0, 0, 0, 0};

uint8_t* MallocCopy(const Bytes& bytes)
{
    auto* copy = static_cast<uint8_t*>(std::malloc(bytes.size()));
    std::memcpy(copy, bytes.data(), bytes.size());
    return copy;
}

class BookmarksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from a default AppState, so bookmarks or a don't-ask setting from
        // another test cannot carry over.
        appState = AppState{};
        appState.mainWindow = &window;
    }
    void TearDown() override
    {
        // Freeing a null list does nothing, which is why the loops below reset bookmarks to
        // nullptr after freeing.
        std::free(appState.bookmarks);
    }

    void HoldList(const std::vector<uint16_t>& entries)
    {
        // One extra slot holds the 0 that ends the list, the form Entries reads.
        appState.bookmarks = static_cast<uint16_t*>(std::malloc((entries.size() + 1) * sizeof(uint16_t)));
        std::copy(entries.begin(), entries.end(), appState.bookmarks);
        appState.bookmarks[entries.size()] = 0;
        appState.bookmarkCount = static_cast<uint16_t>(entries.size());
    }

    // The entries up to the 0 entry, checked against bookmarkCount.
    std::vector<uint16_t> Entries()
    {
        std::vector<uint16_t> entries;
        if (appState.bookmarks != nullptr) {
            for (const uint16_t* entry = appState.bookmarks; *entry != 0; ++entry) {
                entries.push_back(*entry);
            }
        }
        // The walk stops at the 0 entry, so a count that disagrees with the terminator fails here.
        EXPECT_EQ(entries.size(), appState.bookmarkCount);
        return entries;
    }

    void Bookmark(uint16_t article)
    {
        appState.currentArticle = article;
        AddCurrentBookmark();
    }

    TestWindow window;
    AppStateGuard appStateGuard;
};

TEST_F(BookmarksTest, AddKeepsTheOrderAndSkipsAnArticleAlreadyThere)
{
    // IsCurrentBookmarked is compared with 1 and 0; with no list yet it gives 0.
    EXPECT_EQ(IsCurrentBookmarked(), 0);
    Bookmark(5);
    Bookmark(2);
    Bookmark(9);
    EXPECT_EQ(Entries(), (std::vector<uint16_t>{5, 2, 9}));
    Bookmark(2);
    EXPECT_EQ(Entries(), (std::vector<uint16_t>{5, 2, 9}));
    EXPECT_EQ(IsCurrentBookmarked(), 1);
    appState.currentArticle = 3;
    EXPECT_EQ(IsCurrentBookmarked(), 0);
}

TEST_F(BookmarksTest, RemoveDropsEveryEqualEntryAndKeepsTheRestInOrder)
{
    // Article 4 appears three times; one call removes all three and leaves 7 and 9 in order.
    HoldList({4, 7, 4, 9, 4});
    appState.currentArticle = 4;
    RemoveCurrentBookmark();
    EXPECT_EQ(Entries(), (std::vector<uint16_t>{7, 9}));
    EXPECT_EQ(IsCurrentBookmarked(), 0);

    appState.currentArticle = 8;
    // Removing an article that is not in the list changes nothing.
    RemoveCurrentBookmark();
    EXPECT_EQ(Entries(), (std::vector<uint16_t>{7, 9}));
}

TEST_F(BookmarksTest, RemovingTheOnlyBookmarkLeavesAnEmptyList)
{
    Bookmark(12);
    RemoveCurrentBookmark();
    EXPECT_EQ(Entries(), std::vector<uint16_t>{});
    // After the last removal the array stays allocated with only its 0 entry. With this empty
    // list, PrependBookmarksGroup returns the very buffer it was given.
    ASSERT_NE(appState.bookmarks, nullptr);
    Bytes index = FixtureIndexRecords();
    index.insert(index.end(), END_RECORD.begin(), END_RECORD.end());
    uint8_t* records = MallocCopy(index);
    EXPECT_EQ(PrependBookmarksGroup(records), records);
    std::free(records);
}

TEST_F(BookmarksTest, ToggleAddsWithoutAsking)
{
    // The recorder would answer No, but adding must not ask at all.
    MessageBoxRecorder recorder(IDNO);
    appState.currentArticle = 6;
    ToggleCurrentBookmark();
    EXPECT_EQ(Entries(), std::vector<uint16_t>{6});
    EXPECT_TRUE(recorder.shown().empty());
}

struct AnswerCase {
    int answer;
    std::vector<uint16_t> after;
    bool asksAgain;
};

TEST_F(BookmarksTest, ToggleAsksBeforeRemoving)
{
    // Yes removes the bookmark and No keeps it. Cancel removes it and also turns the question off,
    // so the next removal happens without asking.
    const AnswerCase cases[] = {
        {IDYES, {}, true},
        {IDNO, {6}, true},
        {IDCANCEL, {}, false},
    };
    for (const AnswerCase& c : cases) {
        MessageBoxRecorder recorder(c.answer);
        // Reset each round so that a previous Cancel does not carry over.
        appState.bookmarkDontAsk = 0;
        HoldList({6});
        appState.currentArticle = 6;
        ToggleCurrentBookmark();
        EXPECT_EQ(Entries(), c.after) << c.answer;
        ASSERT_EQ(recorder.shown().size(), 1u);
        const MessageBoxRecorder::Shown& shown = recorder.shown()[0];
        EXPECT_EQ(shown.owner, &window);
        EXPECT_EQ(shown.text, u"Remove Bookmark?\n\nCancel - Don't ask again");
        EXPECT_EQ(shown.caption, u"Bookmark");
        EXPECT_EQ(shown.type, 3u);

        // The next removal: asked again unless Cancel said not to.
        std::free(appState.bookmarks);
        HoldList({6});
        ToggleCurrentBookmark();
        EXPECT_EQ(recorder.shown().size(), c.asksAgain ? 2u : 1u) << c.answer;
        if (!c.asksAgain) {
            EXPECT_EQ(Entries(), std::vector<uint16_t>{});
        }
        // Set to null so that the next round and TearDown do not free this list again.
        std::free(appState.bookmarks);
        appState.bookmarks = nullptr;
    }
}

// The reader moves to another article while the question is up (another start asked for today's
// portion): the answer is about the article the question named.
constexpr uint16_t ASKED_ARTICLE = 6;
constexpr uint16_t MOVED_TO_ARTICLE = 8;
// Global because the hook is a plain function with no context argument to carry the answer.
int answerAfterMoving = IDYES;

int MoveWhileAsking(WindowHandle, std::u16string_view, const char16_t*, unsigned)
{
    // Changes the current article before answering, as a move to another article would while the
    // box is open.
    appState.currentArticle = MOVED_TO_ARTICLE;
    return answerAfterMoving;
}

TEST_F(BookmarksTest, TheAnswerRemovesTheBookmarkOfTheArticleAskedAbout)
{
    // Whatever the answer, only article 6, the one asked about, may be removed; 8, now current,
    // stays.
    const AnswerCase cases[] = {
        {IDYES, {MOVED_TO_ARTICLE}, true},
        {IDNO, {ASKED_ARTICLE, MOVED_TO_ARTICLE}, true},
        {IDCANCEL, {MOVED_TO_ARTICLE}, false},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.answer);
        answerAfterMoving = c.answer;
        MessageBoxHandler previous = SetMessageBoxTestHook(MoveWhileAsking);
        appState.bookmarkDontAsk = 0;
        HoldList({ASKED_ARTICLE, MOVED_TO_ARTICLE});
        appState.currentArticle = ASKED_ARTICLE;
        ToggleCurrentBookmark();
        // The previous hook is put back straight after the toggle, so the replacement lasts for
        // this one call.
        SetMessageBoxTestHook(previous);
        EXPECT_EQ(Entries(), c.after);
        EXPECT_EQ(appState.currentArticle, MOVED_TO_ARTICLE);
        std::free(appState.bookmarks);
        appState.bookmarks = nullptr;
    }
}

TEST_F(BookmarksTest, GroupGoesInFrontWithOneLinkPerArticleFoundInTheIndex)
{
    // The index holds a link for 5, 2 and 9, a non-link entry for 7, and nothing for 300.
    for (uint16_t article : {5, 7, 2, 9, 300}) {
        Bookmark(article);
    }
    Bytes index = FixtureIndexRecords();
    index.insert(index.end(), END_RECORD.begin(), END_RECORD.end());
    uint8_t* result = PrependBookmarksGroup(MallocCopy(index));

    // Expected: the group record, then one record per linked bookmark in list order. Each is
    // copied from the first index link to that article, so 2 takes "b" and not "other", with flags
    // 0x81 and level 2. The whole original index and its end record follow.
    Bytes expected = {0x77, 0x88, 0xC1, 0x01, 'j', 'i', 'y', 'u', 0};
    AppendRecord(expected, 0x4005, 0x81, 2, "e");
    AppendRecord(expected, 0x4002, 0x81, 2, "b");
    AppendRecord(expected, 0x4009, 0x81, 2, "ih");
    Bytes records = FixtureIndexRecords();
    expected.insert(expected.end(), records.begin(), records.end());
    expected.insert(expected.end(), END_RECORD.begin(), END_RECORD.end());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Bytes(result, result + expected.size()), expected);
    std::free(result);
    // The list itself keeps the articles without a link.
    EXPECT_EQ(Entries(), (std::vector<uint16_t>{5, 7, 2, 9, 300}));
}

TEST_F(BookmarksTest, WithoutAnIndexTheGroupStandsAlone)
{
    Bookmark(5);
    uint8_t* result = PrependBookmarksGroup(nullptr);
    ASSERT_NE(result, nullptr);
    // The group record followed directly by the end record: a bookmark with no index yields no
    // link records.
    Bytes expected = {0x77, 0x88, 0xC1, 0x01, 'j', 'i', 'y', 'u', 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(result, result + expected.size()), expected);
    std::free(result);
}

TEST_F(BookmarksTest, WithoutBookmarksTheIndexComesBackUnchanged)
{
    Bytes index = FixtureIndexRecords();
    index.insert(index.end(), END_RECORD.begin(), END_RECORD.end());
    uint8_t* records = MallocCopy(index);
    // With an empty list the same pointer comes back with its bytes untouched, and a null index
    // gives null.
    EXPECT_EQ(PrependBookmarksGroup(records), records);
    EXPECT_EQ(Bytes(records, records + index.size()), index);
    std::free(records);
    EXPECT_EQ(PrependBookmarksGroup(nullptr), nullptr);
}

} // namespace
