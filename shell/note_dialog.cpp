/*
 * Runs the modal Note dialog for one Note. RunNoteDialog passes the store and the note through
 * DialogBoxParam as a NoteDialogState, and NoteDialogProc gets it back from DialogState on each
 * message. Initialisation shows the place, title and text, and hides Delete when the note's id is
 * 0. OK saves through Add or Update, Cancel asks before discarding edits, and Delete asks before
 * removing. Each ends the dialog only on success, with IDOK_COMMAND, IDCANCEL_COMMAND or
 * NOTE_DELETED, so the caller's Note is replaced only after a save.
 */
#include "shell/note_dialog.h"

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_arguments.h"
#include "platform/message_box.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/note_messages.h"
#include "state/app_state.h"
#include "store/places.h"

namespace {

constexpr intptr_t FOCUS_SET_HERE = 0;
constexpr intptr_t MESSAGE_HANDLED = 1;
constexpr intptr_t MESSAGE_NOT_HANDLED = 0;
constexpr int NOTE_TITLE_CAPACITY = 1024;
// A note may be long; this is far beyond any, and what is read back is never cut shorter than
// what was shown.
constexpr int NOTE_TEXT_CAPACITY = 1 << 20;
constexpr const char16_t* NOTE_CAPTION = u"Note";

// Keeps exactly the length GetDlgItemText reports, not the whole buffer.
std::u16string ItemString(WindowHandle dialog, int id, int capacity)
{
    std::vector<char16_t> buffer(static_cast<size_t>(capacity));
    int length = GetDlgItemText(dialog, id, buffer.data(), capacity);
    return std::u16string(buffer.data(), static_cast<size_t>(length));
}

// Compares both fields with the note as it was opened; only Cancel uses it.
bool Changed(WindowHandle dialog, const Note& note)
{
    return ItemString(dialog, NOTE_TITLE_EDIT_ID, NOTE_TITLE_CAPACITY) != note.title ||
           ItemString(dialog, NOTE_TEXT_EDIT_ID, NOTE_TEXT_CAPACITY) != note.text;
}

void Save(WindowHandle dialog, NoteDialogState* state)
{
    // Works on a copy, so a failed save leaves *state->note unchanged and the dialog open with the
    // typed text.
    Note edited = *state->note;
    edited.title = ItemString(dialog, NOTE_TITLE_EDIT_ID, NOTE_TITLE_CAPACITY);
    edited.text = ItemString(dialog, NOTE_TEXT_EDIT_ID, NOTE_TEXT_CAPACITY);
    // A new note with an empty title and text is not stored, and the dialog closes as cancelled.
    // An existing note emptied this way is still updated.
    if (edited.id == 0 && edited.title.empty() && edited.text.empty()) {
        EndDialog(dialog, IDCANCEL_COMMAND); // nothing to keep
        return;
    }
    std::string error;
    // An id of 0 selects Add; any other id selects Update.
    bool saved = edited.id == 0 ? state->store->Add(&edited, &error) : state->store->Update(edited, &error);
    if (!saved) {
        ShowMessageBox(dialog,
                       FormatText(u"The note could not be saved: %1. What you typed is still here.",
                                  {Utf8ToUtf16(error)}),
                       NOTE_CAPTION, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    *state->note = edited;
    EndDialog(dialog, IDOK_COMMAND);
}

void Cancel(WindowHandle dialog, const NoteDialogState* state)
{
    // Unchanged fields close at once. Changed ones close only on Yes, with No as the default
    // button.
    if (Changed(dialog, *state->note) &&
        ShowMessageBox(dialog, u"Discard the changes to this note?", NOTE_CAPTION,
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    EndDialog(dialog, IDCANCEL_COMMAND);
}

void Delete(WindowHandle dialog, NoteDialogState* state)
{
    // The button is hidden when the id is 0, so this runs for stored notes.
    if (ShowMessageBox(dialog, u"Delete this note?", NOTE_CAPTION, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES) {
        return;
    }
    std::string error;
    if (!state->store->Delete(state->note->id, &error)) {
        ShowMessageBox(dialog, FormatText(NOTE_NOT_DELETED, {Utf8ToUtf16(error)}), NOTE_CAPTION,
                       MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(dialog, NOTE_DELETED);
}

} // namespace

intptr_t RunNoteDialog(WindowHandle owner, NoteStore* store, Note* note)
{
    // The state lives in this stack frame, which lasts for the whole modal run.
    NoteDialogState state{store, note};
    return DialogBoxParam(appState.instance, NOTE_DIALOG_ID, owner, NoteDialogProc, reinterpret_cast<intptr_t>(&state));
}

intptr_t NoteDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    auto* state = DialogState<NoteDialogState>(dialog, message, lParam);
    // Without a state, the message is left unhandled.
    if (state == nullptr) {
        return MESSAGE_NOT_HANDLED;
    }
    switch (message) {
    case MSG_INIT_DIALOG:
        SetDlgItemText(dialog, NOTE_PLACE_ID, FormatPlace(state->note->place));
        SetDlgItemText(dialog, NOTE_TITLE_EDIT_ID, state->note->title);
        SetDlgItemText(dialog, NOTE_TEXT_EDIT_ID, state->note->text);
        if (state->note->id == 0) {
            ShowWindow(GetDlgItem(dialog, NOTE_DELETE_ID), SW_HIDE);
        }
        SetFocus(GetDlgItem(dialog, NOTE_TEXT_EDIT_ID));
        // FOCUS_SET_HERE, which is 0, tells the platform that focus has been set here, so it does
        // not move it to the first control.
        return FOCUS_SET_HERE;
    case MSG_COMMAND:
        switch (CommandId(wParam)) {
        case IDOK_COMMAND: Save(dialog, state); return MESSAGE_HANDLED;
        case IDCANCEL_COMMAND: Cancel(dialog, state); return MESSAGE_HANDLED;
        case NOTE_DELETE_ID: Delete(dialog, state); return MESSAGE_HANDLED;
        default: return MESSAGE_NOT_HANDLED;
        }
    default:
        return MESSAGE_NOT_HANDLED;
    }
}
