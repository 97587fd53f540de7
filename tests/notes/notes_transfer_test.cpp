/*
 * Tests exporting notes from a NoteStore to a file and importing them back, with every database
 * and file in the NotesFolder temporary folder. Export chooses Markdown or HTML by the file's
 * extension and refuses any other name without creating a file. Import reads Markdown only and
 * counts notes as added, or as skipped when already present. A file with any fault adds nothing.
 */
#include "notes/notes_transfer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "awkward_notes.h"
#include "notes_folder.h"
#include "platform/text_encoding.h"
#include "resources/book_module.h"
#include "state/app_state.h"

namespace {

class NotesTransferTest : public NotesFolder {
protected:
    void SetUp() override
    {
        // The base SetUp must run first so that folder is set before File is called. The book
        // module is needed to check places.
        NotesFolder::SetUp();
        appState.instance = &BOOK_MODULE;
    }
    std::string File(const char* name) const { return (folder / name).string(); }
    std::vector<Note> Listed(const NoteStore& store)
    {
        std::vector<Note> notes;
        std::string error;
        // EXPECT is used because gtest's ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(store.List(&notes, &error)) << error;
        return notes;
    }
};

TEST_F(NotesTransferTest, ARoundTripThroughAFileLosesNothingAndAddsNothingTwice)
{
    std::string error;
    NoteStore source;
    ASSERT_EQ(source.Open(File("source.sqlite"), true, &error), NotesOpenResult::OPENED) << error;
    std::vector<Note> awkward = AwkwardNotes();
    ASSERT_TRUE(source.AddAll(awkward, &error)) << error;
    int written = 0;
    ASSERT_TRUE(ExportNotes(source, File("notes.MD"), &written, &error)) << error;
    EXPECT_EQ(written, static_cast<int>(awkward.size()));

    NoteStore target;
    ASSERT_EQ(target.Open(File("target.sqlite"), true, &error), NotesOpenResult::OPENED) << error;
    // One imported note is already in the target, so exactly one must count as skipped.
    Note already = awkward[3];
    ASSERT_TRUE(target.Add(&already, &error)) << error;
    int added = 0;
    int skipped = 0;
    ASSERT_TRUE(ImportNotes(&target, File("notes.MD"), &added, &skipped, &error)) << error;
    // For example, with ten notes in the file, the import adds nine and skips one.
    EXPECT_EQ(added, static_cast<int>(awkward.size()) - 1);
    EXPECT_EQ(skipped, 1);
    std::vector<Note> expected = Listed(source);
    std::vector<Note> imported = Listed(target);
    // The target ends with the source's notes in the same listed order, so the note added
    // beforehand was not duplicated.
    ASSERT_EQ(imported.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(imported[i].SameContent(expected[i])) << "note " << i << ": " << Utf16ToUtf8(imported[i].text);
    }
    // A second import of the same file finds every note present: none are added, all are skipped,
    // and the count does not change.
    ASSERT_TRUE(ImportNotes(&target, File("notes.MD"), &added, &skipped, &error)) << error;
    EXPECT_EQ(added, 0);
    EXPECT_EQ(skipped, static_cast<int>(awkward.size()));
    EXPECT_EQ(Listed(target).size(), expected.size());
}

TEST_F(NotesTransferTest, ChoosesTheFormatByTheName)
{
    std::string error;
    NoteStore store;
    ASSERT_EQ(store.Open(path, true, &error), NotesOpenResult::OPENED) << error;
    Note note = MakeNote({0, 23, 1, 1}, u"", u"a < b");
    ASSERT_TRUE(store.Add(&note, &error)) << error;
    int written = 0;
    ASSERT_TRUE(ExportNotes(store, File("notes.html"), &written, &error)) << error;
    // The HTML export must begin with the doctype.
    EXPECT_EQ(ReadBytes(File("notes.html")).rfind("<!DOCTYPE html>", 0), 0u);
    ASSERT_TRUE(ExportNotes(store, File("notes.markdown"), &written, &error)) << error;
    // .markdown is accepted like .md, and the < in the text is escaped with a backslash.
    EXPECT_EQ(ReadBytes(File("notes.markdown")), "# תהלים כג:א\n\na \\< b\n\n");
    // Another extension, no extension, and .md that is not at the end are each refused. The
    // message mentions .md and no file is written.
    for (const char* name : {"notes.txt", "notes", "notes.md.bak"}) {
        error.clear();
        EXPECT_FALSE(ExportNotes(store, File(name), &written, &error)) << name;
        EXPECT_NE(error.find(".md"), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
    }
}

TEST_F(NotesTransferTest, AddsNothingFromAFileWithAFault)
{
    WriteBytes(File("faulty.md"), "# תהלים כג:א\n\nfine\n\n# תהלים כג:ז\n\nno seventh verse\n");
    WriteBytes(File("notes.html"), "<p>not imported</p>");
    std::string error;
    NoteStore store;
    ASSERT_EQ(store.Open(path, true, &error), NotesOpenResult::OPENED) << error;
    int added = -1;
    int skipped = -1;
    EXPECT_FALSE(ImportNotes(&store, File("faulty.md"), &added, &skipped, &error));
    EXPECT_NE(error.find("line 5"), std::string::npos) << error;
    EXPECT_FALSE(ImportNotes(&store, File("notes.html"), &added, &skipped, &error));
    EXPECT_FALSE(ImportNotes(&store, File("missing.md"), &added, &skipped, &error));
    // None of the refused imports added anything, not even faulty.md's valid first note.
    EXPECT_TRUE(Listed(store).empty());
}

} // namespace
