/*
 * Tests FindListedNotes against a fake note source that the fixture installs through
 * SetFindAllNoteSource and removes again in TearDown. The fake hands out the shared keptNotes
 * vector and reports whatever sourceWorks holds, so a test can make the source fail by changing
 * that flag. Each listed note is checked by its place and by its line, with the match wrapped in
 * guillemets.
 */
#include "search/find_all_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_encoding.h"

namespace {

constexpr uint16_t PSALMS = 0;
// The second option is the one find_all_test turns on for whole words; here it stays off.
constexpr SearchOptions FOLD = {true, false};

// Shared with KeptNotes, which copies it out whole on each call; SetUp refills it before every
// test.
std::vector<NoteToSearch> keptNotes;
bool sourceWorks = true;

// Stands in for the real note source: it fills the caller's vector and returns the flag, and false
// is how a test makes the source fail.
bool KeptNotes(std::vector<NoteToSearch>* notes)
{
    *notes = keptNotes;
    return sourceWorks;
}

// The marked stretch of a listed note, and the line around it.
std::u16string Marked(const ListedNote& note)
{
    // Example: line "A word in the title", markStart 2, markLength 4 gives "A «word» in the
    // title".
    return note.line.substr(0, note.markStart) + u"«" + note.line.substr(note.markStart, note.markLength) + u"»" +
           note.line.substr(note.markStart + note.markLength);
}

class FindListedNotesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The match starts at unit 41, with 40 units before it and 73 after it, so the line must
        // be cut on both sides.
        const std::u16string longLine = std::u16string(40, u'a') + u" word " + std::u16string(70, u'b');
        // Notes 1, 2 and 4 match: once in both the title and the text, once on the second line of
        // a multi-line text, and once inside the long line. Note 3 holds no match.
        keptNotes = {
            {{PSALMS, 1, 1, 1}, u"A word in the title", u"and a word in the text"},
            {{PSALMS, 2, 1, 1}, u"", u"first line\nthe word on the second\nthird"},
            {{PSALMS, 3, 1, 2}, u"nothing", u"here"},
            {{PSALMS, 4, 1, 1}, u"", longLine},
        };
        sourceWorks = true;
        // TearDown sets the source back to null so that no later test reads these notes.
        SetFindAllNoteSource(KeptNotes);
    }
    void TearDown() override { SetFindAllNoteSource(nullptr); }
};

TEST_F(FindListedNotesTest, EachMatchingNoteOnceWithTheLineThatHoldsItsFirstMatch)
{
    const std::vector<ListedNote> listed = FindListedNotes(u"word", FOLD);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].place, (Place{PSALMS, 1, 1, 1}));
    EXPECT_EQ(Utf16ToUtf8(Marked(listed[0])), "A «word» in the title") << "the title before the text";
    // The text's other lines are dropped and only the line holding the match is kept.
    EXPECT_EQ(Utf16ToUtf8(Marked(listed[1])), "the «word» on the second") << "only its line";
    // A long line keeps thirty units before the match and sixty after it.
    EXPECT_EQ(Utf16ToUtf8(Marked(listed[2])),
              Utf16ToUtf8(u"…" + std::u16string(29, u'a') + u" «word» " + std::u16string(59, u'b') + u"…"));
    // The long line keeps 29 'a's plus the space (30 units) before the match, and the space plus
    // 59 'b's (60 units) after it, with an ellipsis at each cut end.
    EXPECT_EQ(listed[2].place, (Place{PSALMS, 4, 1, 1}));
}

// A source that returns false and no source at all must both give an empty list, not stale or
// partial results.
TEST_F(FindListedNotesTest, NoSourceOrAFailingOneListsNothing)
{
    sourceWorks = false;
    EXPECT_TRUE(FindListedNotes(u"word", FOLD).empty());
    SetFindAllNoteSource(nullptr);
    EXPECT_TRUE(FindListedNotes(u"word", FOLD).empty());
}

} // namespace
