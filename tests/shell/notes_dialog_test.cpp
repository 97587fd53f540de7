/*
 * Drives the notes dialog and the notes export command against a real note store kept in a fresh
 * temporary folder. Each test opens the store in SetUp and seeds three notes out of book order.
 * Run then hands NotesDialogProc to RunScriptedDialog with a script that types into the filter,
 * picks entries or presses keys while the dialog is open. Results come back through the dialog's
 * end code, the Place it fills and what the store lists afterwards. The export fixture moves the
 * same database under an XDG data home so the menu command finds it, and answers the save dialog
 * from the global chosenPath.
 */
#include "shell/notes_dialog.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "notes/notes_session.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/qt/qt_dialog.h"
#include "platform/text_encoding.h"
#include "resources/resource_ids.h"
#include "shell/note_commands.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/scoped_environment.h"

namespace {

// Book numbers used as a Place's first field; every expected list puts book 0 ahead of book 3.
constexpr uint16_t PSALMS = 0;
constexpr uint16_t SONG_OF_SONGS = 3;
// End code used by EndIfOpen; it differs from IDOK_COMMAND, so a result of 42 shows that nothing
// in the script closed the dialog.
constexpr intptr_t LEFT_OPEN = 42;

// Ends a dialog the script left running, giving it the end code LEFT_OPEN instead of one of its
// own.
void EndIfOpen(WindowHandle dialog)
{
    if (!DialogEnded(dialog)) {
        EndDialog(dialog, LEFT_OPEN);
    }
}

// Reads the list box's entries top to bottom as shown, so comparing with an expected vector checks
// both membership and order.
std::vector<std::u16string> Entries(WindowHandle dialog)
{
    std::vector<std::u16string> entries;
    for (int i = 0; i < ListBoxGetCount(dialog, NOTES_LIST_ID); ++i) {
        entries.push_back(ListEntry(dialog, NOTES_LIST_ID, i));
    }
    return entries;
}

// EN_CHANGE is sent after the text is set, as typing would send it, so the dialog filters again on
// the new text.
void Filter(WindowHandle dialog, const char16_t* typed)
{
    SetDlgItemText(dialog, NOTES_FILTER_EDIT_ID, typed);
    SendItemCommand(dialog, NOTES_FILTER_EDIT_ID, EN_CHANGE);
}

class NotesDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern goes through the
        // mutable string's data() and is then used as the folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanel-notes-dialog-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::string error;
        // Each test gets its own empty store; a failed open stops the test before any note is
        // seeded and prints the store's error.
        ASSERT_EQ(store.Open((folder / "notes.sqlite").string(), true, &error), NotesOpenResult::OPENED) << error;
        // Seeded out of order (Song before both Psalms, Psalm 23 before Psalm 1), so the book
        // order the lists expect can only come from the dialog.
        Keep({SONG_OF_SONGS, 2, 1, 1}, u"", u"אני חבצלת השרון");
        // Only this note has a title, so its entry shows "Shepherd" while the others show their
        // text.
        Keep({PSALMS, 23, 1, 1}, u"Shepherd", u"יהוה רעי");
        // Two lines of text: the entry shows only "first line", yet the filter still finds
        // "second".
        Keep({PSALMS, 1, 1, 1}, u"", u"first line\nsecond line");
    }
    void TearDown() override
    {
        store.Close();
        std::filesystem::remove_all(folder);
    }
    // Adds one note at the given place; a failed Add fails the test with the store's message.
    void Keep(Place place, const char16_t* title, const char16_t* text)
    {
        Note note;
        note.place = place;
        note.title = title;
        note.text = text;
        std::string error;
        ASSERT_TRUE(store.Add(&note, &error)) << error;
    }
    // Runs the real dialog procedure with a fresh state holding the store and the Place to fill,
    // passed as the dialog's init parameter; the return is the code the dialog ended with.
    intptr_t Run(Place* chosen, const DialogScript& script)
    {
        NotesDialogState state{&store, chosen, {}, {}};
        return RunScriptedDialog(NOTES_DIALOG_ID, nullptr, NotesDialogProc, reinterpret_cast<intptr_t>(&state),
                                 script);
    }
    // Counts notes straight from the store, so a deletion is checked apart from what the list
    // shows.
    size_t StoredCount()
    {
        std::vector<Note> notes;
        std::string error;
        EXPECT_TRUE(store.List(&notes, &error)) << error;
        return notes.size();
    }

    std::filesystem::path folder;
    NoteStore store;
};

// One filter text and the entries it must leave listed, in order.
struct FilterCase {
    const char16_t* typed;
    std::vector<std::u16string> entries;
};

TEST_F(NotesDialogTest, ListsEveryNoteInBookOrderUnderAFilter)
{
    const std::u16string PSALM_1 = u"תהלים א:א  first line";
    const std::u16string PSALM_23 = u"תהלים כג:א  Shepherd";
    const std::u16string SONG = u"שיר השירים ב:א  אני חבצלת השרון";
    // A single letter found in every entry keeps all three listed, and a word found nowhere
    // empties the list.
    const FilterCase cases[] = {
        {u"", {PSALM_1, PSALM_23, SONG}},
        {u"second", {PSALM_1}},      // the text beyond the line shown
        {u"sHEP", {PSALM_23}},       // Latin letters in any case
        {u"כג", {PSALM_23}},         // the place
        {u"חבצלת", {SONG}},
        {u"ת", {PSALM_1, PSALM_23, SONG}},
        {u"nowhere", {}},
    };
    Place chosen{};
    Run(&chosen, [&](WindowHandle dialog) {
        // Focus starts in the filter, so the user can type at once.
        EXPECT_TRUE(HasFocus(GetDlgItem(dialog, NOTES_FILTER_EDIT_ID)));
        for (const FilterCase& c : cases) {
            Filter(dialog, c.typed);
            // The filter text is converted to UTF-8 only to name the failing case in the output.
            EXPECT_EQ(Entries(dialog), c.entries) << "filter " << Utf16ToUtf8(c.typed);
            // After every filter the first entry is selected, index 0; with nothing listed the
            // selection is LB_ERR.
            EXPECT_EQ(ListBoxGetCurSel(dialog, NOTES_LIST_ID), c.entries.empty() ? LB_ERR : 0);
        }
    });
}

TEST_F(NotesDialogTest, ReturnOrADoubleClickChoosesTheSelectedNote)
{
    // The OK button click and a double click on the list are both tried with the same selection.
    for (uint16_t code : {BN_CLICKED, LBN_DBLCLK}) {
        Place chosen{};
        intptr_t result = Run(&chosen, [code](WindowHandle dialog) {
            // Index 1 in book order (Psalm 1, Psalm 23, Song) is Psalm 23, the Place expected
            // back.
            ListBoxSetCurSel(dialog, NOTES_LIST_ID, 1);
            // OK is sent as a button click from IDOK_COMMAND, the double click as LBN_DBLCLK from
            // the list itself.
            SendItemCommand(dialog, code == BN_CLICKED ? IDOK_COMMAND : NOTES_LIST_ID, code);
        });
        EXPECT_EQ(result, IDOK_COMMAND);
        EXPECT_EQ(chosen, (Place{PSALMS, 23, 1, 1}));
    }
    Place chosen{};
    intptr_t result = Run(&chosen, [](WindowHandle dialog) {
        // With the filter leaving no entries, OK has no note to choose, so the dialog stays open
        // until EndIfOpen ends it with LEFT_OPEN.
        Filter(dialog, u"nowhere");
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
        EndIfOpen(dialog);
    });
    EXPECT_EQ(result, LEFT_OPEN) << "with nothing listed there is nothing to go to";
}

TEST_F(NotesDialogTest, TheDeleteKeyRemovesTheSelectedNoteAfterAsking)
{
    // IDNO runs first so the store still holds three notes when IDYES is tried; the expected 3 and
    // 2 depend on that order, since after a yes only two would be left.
    for (int answer : {IDNO, IDYES}) {
        // Every message box shown is recorded and answered with answer instead of waiting for the
        // user.
        MessageBoxRecorder boxes(answer);
        std::vector<std::u16string> after;
        Place chosen{};
        Run(&chosen, [&](WindowHandle dialog) {
            ListBoxSetCurSel(dialog, NOTES_LIST_ID, 1);
            // The key goes to the Qt list widget behind the dialog item, with focus on it, as a
            // real Delete press would arrive.
            QWidget* list = AsQtDialogItem(GetDlgItem(dialog, NOTES_LIST_ID))->widget();
            list->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(list, &press);
            // Read while the dialog is still open, after the confirmation has been answered.
            after = Entries(dialog);
        });
        ASSERT_EQ(boxes.shown().size(), 1u);
        // The question names the selected note by its place.
        EXPECT_EQ(boxes.shown()[0].text, u"Delete the note on תהלים כג:א?");
        EXPECT_EQ(after.size(), answer == IDYES ? 2u : 3u);
        EXPECT_EQ(StoredCount(), answer == IDYES ? 2u : 3u);
    }
}

// The export command with the save dialog answered by the test.
std::string chosenPath;
// Save-dialog hook for the export command: it checks that two file kinds are offered with md first
// and answers with chosenPath; an empty chosenPath stands for a cancel and returns false.
bool AnswerSaveDialog(WindowHandle, std::u16string_view, std::u16string_view, const SaveFileKind* kinds, int kindCount, std::string* path)
{
    EXPECT_EQ(kindCount, 2);
    EXPECT_EQ(kinds[0].extension, u"md");
    *path = chosenPath;
    return !chosenPath.empty();
}

class ExportNotesCommandTest : public NotesDialogTest {
protected:
    void SetUp() override
    {
        NotesDialogTest::SetUp();
        // The export command opens the reader's notes from under the data home, so the seeded
        // database is moved into that layout and XDG_DATA_HOME is pointed at the folder.
        std::filesystem::create_directories(folder / "Quillfen" / "Orvanel");
        // The store is closed before the rename so its file is not moved while open.
        store.Close();
        std::filesystem::rename(folder / "notes.sqlite", folder / "Quillfen" / "Orvanel" / "notes.sqlite");
        dataHome.emplace("XDG_DATA_HOME", folder.c_str());
        // Drops any reader notes left open, so the command starts from the moved file.
        CloseReaderNotes();
        // The hook that was in place is kept and put back in TearDown.
        previousHook = SetSaveFileTestHook(AnswerSaveDialog);
    }
    void TearDown() override
    {
        // Undone in reverse order: the hook first, then the notes closed before the data home
        // variable goes back, and last the folder removed by the base TearDown.
        SetSaveFileTestHook(previousHook);
        CloseReaderNotes();
        dataHome.reset();
        NotesDialogTest::TearDown();
    }
    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        // Reads the whole file as bytes; a file that cannot be opened yields an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // An optional so it can be set in SetUp and undone with reset in TearDown, before the folder
    // it names is removed.
    std::optional<ScopedEnvironmentVariable> dataHome;
    SaveFileHandler previousHook = nullptr;
};

TEST_F(ExportNotesCommandTest, WritesWhereTheUserChoseAndSaysHowMany)
{
    MessageBoxRecorder boxes;
    // An .html name makes the export write HTML: right to left, with a heading for each note's
    // place.
    chosenPath = (folder / "chosen.html").string();
    ExportNotesFromMenu(nullptr);
    std::string html = Read(folder / "chosen.html");
    EXPECT_NE(html.find("dir=\"rtl\""), std::string::npos);
    EXPECT_NE(html.find("<h2>תהלים כג:א</h2>"), std::string::npos) << html;
    ASSERT_EQ(boxes.shown().size(), 1u);
    // All three seeded notes are counted, and the message names the chosen path.
    EXPECT_EQ(boxes.shown()[0].text, u"3 notes written to " + Utf8ToUtf16(chosenPath) + u".");

    // A .txt name is refused: a second box says the notes could not be exported, and no file is
    // made.
    chosenPath = (folder / "chosen.txt").string();
    ExportNotesFromMenu(nullptr);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[1].text.find(u"could not be exported"), std::u16string::npos);
    EXPECT_FALSE(std::filesystem::exists(chosenPath));

    chosenPath.clear(); // cancelled
    ExportNotesFromMenu(nullptr);
    // A cancel shows no message, so the count stays at two.
    EXPECT_EQ(boxes.shown().size(), 2u);
}

} // namespace
