/*
 * Runs the note dialog procedure through scripted dialog runs against a note store kept in a fresh
 * temporary folder, and checks what the dialog shows, what it saves, and when it asks before
 * discarding or deleting. SetUp makes a unique folder with mkdtemp and opens a notes database
 * there; TearDown closes the store and removes the folder. Run wraps the store and the note in a
 * NoteDialogState, passes its address as the dialog's init parameter, plays the script while the
 * dialog is open and returns the dialog's end code. Kept puts a note in the store beforehand for
 * the edit, cancel, delete and key tests, and Stored reads every note back.
 */
#include "shell/note_dialog.h"

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "platform/dialog.h"
#include "platform/qt/qt_dialog.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/message_box_recorder.h"

namespace {

// The book index placed first in each Place these tests build.
constexpr uint16_t PSALMS = 0;
// What a script ends a dialog with when the dialog itself stayed open.
constexpr intptr_t LEFT_OPEN = 42;

// Ends a dialog that its procedure left open, so that the script's run returns.
void EndIfOpen(WindowHandle dialog)
{
    // Ending only an open dialog keeps the result of a script whose button press had already ended
    // it.
    if (!DialogEnded(dialog)) {
        EndDialog(dialog, LEFT_OPEN);
    }
}

class NoteDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed and
        // afterwards holds the folder's real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanel-note-dialog-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::string error;
        // A fresh database for every test, so Stored sees only the notes that test wrote.
        ASSERT_EQ(store.Open((folder / "notes.sqlite").string(), true, &error), NotesOpenResult::OPENED) << error;
    }
    void TearDown() override
    {
        store.Close();
        std::filesystem::remove_all(folder);
    }

    intptr_t Run(Note* note, const DialogScript& script)
    {
        // The state lives on Run's stack; RunScriptedDialog only returns the end code once the
        // dialog has ended, so the state outlasts the dialog's use of it.
        NoteDialogState state{&store, note};
        return RunScriptedDialog(NOTE_DIALOG_ID, nullptr, NoteDialogProc, reinterpret_cast<intptr_t>(&state), script);
    }
    std::vector<Note> Stored()
    {
        std::vector<Note> notes;
        std::string error;
        EXPECT_TRUE(store.List(&notes, &error)) << error;
        return notes;
    }
    Note Kept(const char16_t* title, const char16_t* text)
    {
        Note note;
        note.place = {PSALMS, 23, 1, 1};
        note.title = title;
        note.text = text;
        std::string error;
        // Add fills in the note's id, which the edit test later compares with the stored note's
        // id.
        EXPECT_TRUE(store.Add(&note, &error)) << error;
        return note;
    }

    std::filesystem::path folder;
    NoteStore store;
};

TEST_F(NoteDialogTest, SavesANewNoteWithItsLinesAtOnce)
{
    Note note;
    note.place = {PSALMS, 23, 1, 3};
    MessageBoxRecorder boxes;
    intptr_t result = Run(&note, [](WindowHandle dialog) {
        EXPECT_EQ(ItemText(dialog, NOTE_PLACE_ID), u"תהלים כג:א-ג");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, NOTE_DELETE_ID))) << "a new note has nothing to delete";
        EXPECT_TRUE(HasFocus(GetDlgItem(dialog, NOTE_TEXT_EDIT_ID)));
        SetDlgItemText(dialog, NOTE_TITLE_EDIT_ID, u"הרועה");
        SetDlgItemText(dialog, NOTE_TEXT_EDIT_ID, u"יהוה רעי\nThe LORD is my shepherd");
        // Clicking OK saves and ends the dialog with IDOK_COMMAND, and the note passed in gets its
        // new id.
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDOK_COMMAND);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_GT(note.id, 0);
    std::vector<Note> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].place, (Place{PSALMS, 23, 1, 3}));
    EXPECT_EQ(stored[0].title, u"הרועה");
    EXPECT_EQ(stored[0].text, u"יהוה רעי\nThe LORD is my shepherd");
}

TEST_F(NoteDialogTest, AFailedSaveSaysWhyAndKeepsWhatWasTyped)
{
    store.Close(); // every save now fails
    Note note;
    note.place = {PSALMS, 23, 1, 1};
    MessageBoxRecorder boxes;
    intptr_t result = Run(&note, [&boxes](WindowHandle dialog) {
        SetDlgItemText(dialog, NOTE_TEXT_EDIT_ID, u"not lost");
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
        // These checks run inside the script while the dialog is still open after the failed save,
        // so the typed text can still be read from it.
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.shown()[0].text.find(u"could not be saved"), std::u16string::npos);
        EXPECT_EQ(ItemText(dialog, NOTE_TEXT_EDIT_ID), u"not lost");
        EndIfOpen(dialog);
    });
    EXPECT_EQ(result, LEFT_OPEN) << "the dialog stayed open after the failed save";
    // No id is given to a note whose save failed.
    EXPECT_EQ(note.id, 0);
}

struct CancelCase {
    const char* name;
    const char16_t* typed; // null: nothing typed
    int answer;
    bool asked;
    intptr_t result;
};

TEST_F(NoteDialogTest, CancelAsksOnlyWhenSomethingChanged)
{
    // Unchanged text closes at once without asking; after a change IDNO keeps the dialog open and
    // IDYES discards and closes. In every case the stored note stays as it was.
    const CancelCase cases[] = {
        {"nothing changed", nullptr, IDYES, false, IDCANCEL_COMMAND},
        {"changed, kept", u"typed", IDNO, true, LEFT_OPEN},
        {"changed, discarded", u"typed", IDYES, true, IDCANCEL_COMMAND},
    };
    Note kept = Kept(u"title", u"text");
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a copy, so the next one starts from the kept note.
        Note note = kept;
        // The recorder answers every box with the case's answer.
        MessageBoxRecorder boxes(c.answer);
        intptr_t result = Run(&note, [&c](WindowHandle dialog) {
            if (c.typed != nullptr) {
                SetDlgItemText(dialog, NOTE_TEXT_EDIT_ID, c.typed);
            }
            SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
            EndIfOpen(dialog);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(boxes.shown().size(), c.asked ? 1u : 0u);
        ASSERT_EQ(Stored().size(), 1u);
        EXPECT_TRUE(Stored()[0].SameContent(kept));
    }
}

TEST_F(NoteDialogTest, EditsAStoredNoteInPlace)
{
    Note kept = Kept(u"old title", u"old text");
    Note note = kept;
    intptr_t result = Run(&note, [](WindowHandle dialog) {
        EXPECT_EQ(ItemText(dialog, NOTE_TITLE_EDIT_ID), u"old title");
        EXPECT_EQ(ItemText(dialog, NOTE_TEXT_EDIT_ID), u"old text");
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, NOTE_DELETE_ID)));
        SetDlgItemText(dialog, NOTE_TEXT_EDIT_ID, u"new text");
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDOK_COMMAND);
    std::vector<Note> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, kept.id);
    EXPECT_EQ(stored[0].title, u"old title");
    EXPECT_EQ(stored[0].text, u"new text");
}

TEST_F(NoteDialogTest, DeleteAsksFirst)
{
    Note kept = Kept(u"", u"to go");
    // IDNO comes first, so the note is still there for IDYES to delete.
    for (int answer : {IDNO, IDYES}) {
        Note note = kept;
        MessageBoxRecorder boxes(answer);
        intptr_t result = Run(&note, [](WindowHandle dialog) {
            SendItemCommand(dialog, NOTE_DELETE_ID, BN_CLICKED);
            EndIfOpen(dialog);
        });
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, u"Delete this note?");
        // A confirmed delete ends the dialog with NOTE_DELETED rather than either button's code.
        EXPECT_EQ(result, answer == IDYES ? NOTE_DELETED : LEFT_OPEN);
        EXPECT_EQ(Stored().size(), answer == IDYES ? 0u : 1u);
    }
}

// Keys as the user presses them in the text: Enter starts a line, Ctrl+Enter saves, Escape
// cancels (asking only after a change).
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool typeFirst; // a letter typed before the key
    intptr_t result;
    const char16_t* stored; // the text stored afterwards
    size_t boxes;
};

TEST_F(NoteDialogTest, EnterStartsALineCtrlEnterSavesEscapeCancels)
{
    // Plain and keypad Enter only add a line and leave the dialog open; Ctrl+Enter saves, with an
    // x added when one was typed; Escape cancels, asking once after typing, and the IDYES answer
    // discards the x.
    const KeyCase cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, false, LEFT_OPEN, u"שלום", 0},
        {"keypad Enter", Qt::Key_Enter, Qt::NoModifier, false, LEFT_OPEN, u"שלום", 0},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, false, IDOK_COMMAND, u"שלום", 0},
        {"Ctrl+Enter after typing", Qt::Key_Return, Qt::ControlModifier, true, IDOK_COMMAND, u"שלוםx", 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false, IDCANCEL_COMMAND, u"שלום", 0},
        {"Escape after typing", Qt::Key_Escape, Qt::NoModifier, true, IDCANCEL_COMMAND, u"שלום", 1},
    };
    Note kept = Kept(u"", u"שלום");
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // Writes the kept note back before each case, so an x saved by an earlier case cannot
        // carry into the next.
        ASSERT_TRUE(store.Update(kept, &error)) << error; // as the case before found it
        Note note = kept;
        MessageBoxRecorder boxes(IDYES);
        std::u16string shown;
        std::u16string after;
        intptr_t result = Run(&note, [&](WindowHandle dialog) {
            // Reaches through the platform's Qt dialog item to its widget, so key events reach the
            // real QPlainTextEdit as a user's keys would.
            auto* edit = qobject_cast<QPlainTextEdit*>(AsQtDialogItem(GetDlgItem(dialog, NOTE_TEXT_EDIT_ID))->widget());
            ASSERT_NE(edit, nullptr);
            shown = edit->toPlainText().toStdU16String();
            EXPECT_EQ(edit->layoutDirection(), Qt::RightToLeft);
            // The cursor goes to the end so a typed x or a new line lands after the existing text.
            edit->moveCursor(QTextCursor::End);
            if (c.typeFirst) {
                QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                QApplication::sendEvent(edit, &letter);
            }
            QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
            QApplication::sendEvent(edit, &press);
            // Read while the dialog is still up, before EndIfOpen can end it.
            after = ItemText(dialog, NOTE_TEXT_EDIT_ID);
            EndIfOpen(dialog);
        });
        EXPECT_EQ(shown, u"שלום") << "the text is shown as typed, in reading order";
        EXPECT_EQ(result, c.result);
        // Only the cases that leave the dialog open are checked for the added line.
        if (c.result == LEFT_OPEN) {
            EXPECT_EQ(after, u"שלום\n") << "Enter starts a new line";
        }
        EXPECT_EQ(boxes.shown().size(), c.boxes);
        ASSERT_EQ(Stored().size(), 1u);
        EXPECT_EQ(Stored()[0].text, c.stored);
    }
}

} // namespace
