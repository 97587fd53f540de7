/*
 * Checks NoteStore on files it can use. Notes come back ordered by place after adds, an update, a
 * delete and a reopen, and the file is in WAL journal mode. Places that are not a verse or a run
 * of verses within the known chapters are refused on add and on update. A version 1 file without
 * titles is migrated and then takes titles. Open with create false makes neither the folder nor
 * the file. NotesDatabasePath builds the path from XDG_DATA_HOME or HOME.
 */
#include "notes/note_store.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "notes/notes_path.h"
#include "notes_folder.h"
#include "tests/support/scoped_environment.h"

namespace {

constexpr uint16_t PSALMS = 0;
constexpr uint16_t PROVERBS = 1;
constexpr uint16_t SONG_OF_SONGS = 3;

using NoteStoreTest = NotesFolder;

// Failures are reported without stopping the test, and whatever was listed is returned.
std::vector<Note> ListOf(const NoteStore& store)
{
    std::vector<Note> notes;
    std::string error;
    EXPECT_TRUE(store.List(&notes, &error)) << error;
    return notes;
}

TEST_F(NoteStoreTest, KeepsNotesInBookOrderThroughEditsAndReopening)
{
    std::string error;
    {
        NoteStore store;
        ASSERT_EQ(store.Open(path, true, &error), NotesOpenResult::OPENED) << error;
        // The notes are added out of place order, so the listing has to sort them.
        Note notes[] = {
            MakeNote({SONG_OF_SONGS, 2, 1, 1}, u"חבצלת", u"אני חבצלת השרון"),
            MakeNote({PSALMS, 23, 1, 3}, u"", u"the shepherd\nשלוש שורות"),
            MakeNote({PROVERBS, 3, 5, 5}, u"Trust", u"בטח"),
            MakeNote({PSALMS, 23, 1, 1}, u"", u"one verse"),
            MakeNote({PSALMS, 1, 1, 1}, u"אשרי", u"first"),
        };
        for (Note& note : notes) {
            ASSERT_TRUE(store.Add(&note, &error)) << error;
            EXPECT_GT(note.id, 0);
        }
        // The copy carries the id Add gave notes[2], which is how Update finds the stored note.
        Note edited = notes[2];
        edited.title = u"בטח אל-יהוה";
        edited.text = u"line one\nline two";
        edited.place = {PROVERBS, 3, 5, 6};
        ASSERT_TRUE(store.Update(edited, &error)) << error;
        ASSERT_TRUE(store.Delete(notes[4].id, &error)) << error;
    }
    NoteStore reopened;
    // Reopening with create false shows the edits were written to the file.
    ASSERT_EQ(reopened.Open(path, false, &error), NotesOpenResult::OPENED) << error;
    std::vector<Note> listed = ListOf(reopened);
    // Psalm 23:1 comes before 23:1-3 even though it was added later, and Psalm 1 is gone after the
    // delete.
    std::vector<Note> expected = {
        MakeNote({PSALMS, 23, 1, 1}, u"", u"one verse"),
        MakeNote({PSALMS, 23, 1, 3}, u"", u"the shepherd\nשלוש שורות"),
        MakeNote({PROVERBS, 3, 5, 6}, u"בטח אל-יהוה", u"line one\nline two"),
        MakeNote({SONG_OF_SONGS, 2, 1, 1}, u"חבצלת", u"אני חבצלת השרון"),
    };
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // SameContent compares content, because ids are not given by the test.
        EXPECT_TRUE(listed[i].SameContent(expected[i])) << "note " << i;
    }
    EXPECT_EQ(QueryText(path, "PRAGMA journal_mode"), "wal");
}

TEST_F(NoteStoreTest, RefusesWhatIsNotAVerseOrARunOfVerses)
{
    // Psalm 151 and Proverbs 32 are refused while 150:6 is kept, so the store checks chapter
    // counts for each book.
    const Place refused[] = {
        {PSALMS, 23, 0, 0},   // a whole chapter
        {PSALMS, 23, 3, 2},   // a run backwards
        {PSALMS, 0, 1, 1},    // no chapter
        {PSALMS, 151, 1, 1},  // past the last psalm
        {PROVERBS, 32, 1, 1}, // past the last chapter of Proverbs
        {4, 1, 1, 1},         // past the last book
    };
    std::string error;
    NoteStore store;
    ASSERT_EQ(store.Open(path, true, &error), NotesOpenResult::OPENED) << error;
    for (const Place& place : refused) {
        Note note = MakeNote(place, u"", u"text");
        error.clear();
        EXPECT_FALSE(store.Add(&note, &error)) << place.book << " " << place.chapter << ":" << place.firstVerse;
        EXPECT_FALSE(error.empty());
        // A refused note gets no id.
        EXPECT_EQ(note.id, 0);
    }
    Note kept = MakeNote({PSALMS, 150, 6, 6}, u"", u"the last verse");
    ASSERT_TRUE(store.Add(&kept, &error)) << error;
    // A whole-chapter place is refused on update as well, and the stored place stays 150:6.
    kept.place = {PSALMS, 150, 0, 0};
    EXPECT_FALSE(store.Update(kept, &error));
    ASSERT_EQ(ListOf(store).size(), 1u);
    EXPECT_EQ(ListOf(store)[0].place, (Place{PSALMS, 150, 6, 6}));
    EXPECT_TRUE(store.Delete(kept.id, &error)) << error;
    EXPECT_FALSE(store.Update(kept, &error)) << "a deleted note cannot be edited";
}

TEST_F(NoteStoreTest, MigratesAVersion1File)
{
    // Version 1 kept no titles.
    RunSql(path, "CREATE TABLE notes(id INTEGER PRIMARY KEY, book INTEGER NOT NULL, chapter INTEGER NOT NULL,"
                 " first_verse INTEGER NOT NULL, last_verse INTEGER NOT NULL, text TEXT NOT NULL);"
                 "INSERT INTO notes(book, chapter, first_verse, last_verse, text) VALUES(1, 3, 5, 5, 'בטח'),"
                 " (0, 23, 1, 2, 'two\nlines');"
                 "PRAGMA user_version=1;");
    std::string error;
    NoteStore store;
    ASSERT_EQ(store.Open(path, false, &error), NotesOpenResult::OPENED) << error;
    std::vector<Note> listed = ListOf(store);
    ASSERT_EQ(listed.size(), 2u);
    // Psalms sorts before Proverbs, and the migrated notes have empty titles.
    EXPECT_TRUE(listed[0].SameContent(MakeNote({PSALMS, 23, 1, 2}, u"", u"two\nlines")));
    EXPECT_TRUE(listed[1].SameContent(MakeNote({PROVERBS, 3, 5, 5}, u"", u"בטח")));
    Note titled = MakeNote({PSALMS, 1, 1, 1}, u"a title", u"text");
    ASSERT_TRUE(store.Add(&titled, &error)) << error;
    // The store is closed before the file is read through a separate connection.
    store.Close();
    // Opening the file raised its user_version to the current schema.
    EXPECT_EQ(QueryText(path, "PRAGMA user_version"), std::to_string(NOTES_SCHEMA_VERSION));
    EXPECT_EQ(QueryText(path, "SELECT title FROM notes WHERE book = 0 AND chapter = 1"), "a title");
}

TEST_F(NoteStoreTest, MakesNothingWhenAskedNotTo)
{
    std::string error;
    NoteStore store;
    // The folder "more" does not exist yet.
    std::string nested = (folder / "more" / "notes.sqlite").string();
    EXPECT_EQ(store.Open(nested, false, &error), NotesOpenResult::MISSING);
    // MISSING is returned without the missing folder being made.
    EXPECT_FALSE(std::filesystem::exists(folder / "more"));
    EXPECT_FALSE(store.IsOpen());
    Note note = MakeNote({PSALMS, 1, 1, 1}, u"", u"x");
    EXPECT_FALSE(store.Add(&note, &error));
    // With create true, both the folder and the file are made.
    ASSERT_EQ(store.Open(nested, true, &error), NotesOpenResult::OPENED) << error;
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
}

struct PathCase {
    const char* dataHome; // null: unset
    const char* home;
    const char* expected;
};

TEST(NotesPathTest, FollowsTheDataHome)
{
    // An absolute XDG_DATA_HOME is used as given. An unset, empty or relative one falls back to
    // HOME's .local/share. With HOME empty and no data home, the result is an empty path.
    const PathCase cases[] = {
        {"/data", "/home/u", "/data/Quillfen/Orvanel/notes.sqlite"},
        {nullptr, "/home/u", "/home/u/.local/share/Quillfen/Orvanel/notes.sqlite"},
        {"", "/home/u", "/home/u/.local/share/Quillfen/Orvanel/notes.sqlite"},
        {"relative/data", "/home/u", "/home/u/.local/share/Quillfen/Orvanel/notes.sqlite"},
        {nullptr, "", ""},
    };
    for (const PathCase& c : cases) {
        ScopedEnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(NotesDatabasePath(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
    }
}

} // namespace
