/*
 * Runs the Notes dialog. The whole store is read into the state's notes, and the list box shows
 * only the subset the filter keeps. `listed` maps each list row back to its index in notes. Every
 * rebuild goes through FillList, which resets the list box and `listed` together so that row i
 * always shows notes[listed[i]]; SelectedNote relies on this. Typing in the filter only refilters
 * the notes already held, while deleting writes to the store and reads it again. Choosing copies
 * the selected note's place to the caller's `chosen` and ends the dialog with IDOK_COMMAND.
 */
#include "shell/notes_dialog.h"

#include <algorithm>

#include "platform/dialog.h"
#include "platform/message_arguments.h"
#include "platform/message_box.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/note_messages.h"
#include "state/app_state.h"

namespace {

constexpr intptr_t FOCUS_SET_HERE = 0;
constexpr intptr_t MESSAGE_HANDLED = 1;
constexpr intptr_t MESSAGE_NOT_HANDLED = 0;
constexpr std::u16string_view PLACE_SEPARATOR = u"  ";
constexpr int FILTER_CAPACITY = 256;
constexpr const char16_t* NOTES_CAPTION = u"Notes";

// Lowers ASCII A–Z only, one UTF-16 unit at a time. Hebrew and all other units pass unchanged, so
// "ABC" matches "abc" but nothing else is folded.
std::u16string Folded(std::u16string_view text)
{
    std::u16string folded(text);
    for (char16_t& unit : folded) {
        unit = unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
    }
    return folded;
}

std::u16string FilterText(WindowHandle dialog)
{
    // The fixed buffer limits the filter to FILTER_CAPACITY units, terminator included.
    char16_t typed[FILTER_CAPACITY] = {};
    GetDlgItemText(dialog, NOTES_FILTER_EDIT_ID, typed, FILTER_CAPACITY);
    return typed;
}

// Shows the notes the filter keeps, the entry at `selection` (or the last one) selected.
void FillList(WindowHandle dialog, NotesDialogState* state, int selection)
{
    std::u16string filter = FilterText(dialog);
    ListBoxResetContent(dialog, NOTES_LIST_ID);
    state->listed.clear();
    for (size_t i = 0; i < state->notes.size(); ++i) {
        if (NoteMatchesFilter(state->notes[i], filter)) {
            state->listed.push_back(i);
            ListBoxAddString(dialog, NOTES_LIST_ID, NoteListLine(state->notes[i]));
        }
    }
    int count = static_cast<int>(state->listed.size());
    // LB_ERR clears the selection when nothing matches. Otherwise the wanted row is clamped into
    // range. For example, a wanted row 4 with only 4 rows left selects row 3, and a negative row
    // selects row 0.
    ListBoxSetCurSel(dialog, NOTES_LIST_ID, count == 0 ? LB_ERR : std::clamp(selection, 0, count - 1));
}

// When the store cannot be read, it shows the reason and returns false without refilling the list.
bool Reload(WindowHandle dialog, NotesDialogState* state, int selection)
{
    std::string error;
    if (!state->store->List(&state->notes, &error)) {
        ShowMessageBox(dialog, FormatText(NOTES_UNREADABLE, {Utf8ToUtf16(error)}), NOTES_CAPTION,
                       MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    FillList(dialog, state, selection);
    return true;
}

// The note the list's selection shows, or null.
const Note* SelectedNote(WindowHandle dialog, const NotesDialogState* state)
{
    int selected = ListBoxGetCurSel(dialog, NOTES_LIST_ID);
    // A list with no selection gives a negative index, and an index beyond `listed` is refused the
    // same way; both yield null.
    if (selected < 0 || static_cast<size_t>(selected) >= state->listed.size()) {
        return nullptr;
    }
    return &state->notes[state->listed[static_cast<size_t>(selected)]];
}

void Choose(WindowHandle dialog, NotesDialogState* state)
{
    const Note* note = SelectedNote(dialog, state);
    if (note == nullptr) {
        return;
    }
    *state->chosen = note->place;
    EndDialog(dialog, IDOK_COMMAND);
}

void DeleteSelected(WindowHandle dialog, NotesDialogState* state)
{
    const Note* note = SelectedNote(dialog, state);
    if (note == nullptr) {
        return;
    }
    std::u16string question = FormatText(u"Delete the note on %1?", {FormatPlace(note->place)});
    // MB_DEFBUTTON2 makes No the default, so pressing Return at the question keeps the note.
    if (ShowMessageBox(dialog, question, NOTES_CAPTION, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    std::string error;
    if (!state->store->Delete(note->id, &error)) {
        ShowMessageBox(dialog, FormatText(NOTE_NOT_DELETED, {Utf8ToUtf16(error)}), NOTES_CAPTION,
                       MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The selection is read before Reload, which refills the list and clamps the row. The note
    // after the deleted one is then selected, or the new last one when the last note was deleted.
    Reload(dialog, state, ListBoxGetCurSel(dialog, NOTES_LIST_ID));
}

} // namespace

std::u16string NoteListLine(const Note& note)
{
    std::u16string line = FormatPlace(note.place);
    line += PLACE_SEPARATOR;
    // Without a title, the text up to its first newline is shown. When there is no newline, find
    // returns npos and substr takes the whole text.
    line += note.title.empty() ? note.text.substr(0, note.text.find(u'\n')) : note.title;
    return line;
}

bool NoteMatchesFilter(const Note& note, std::u16string_view filter)
{
    if (filter.empty()) {
        return true;
    }
    // Both the list line and the full text are searched, so a filter can match words beyond the
    // first line shown.
    std::u16string wanted = Folded(filter);
    return Folded(NoteListLine(note)).find(wanted) != std::u16string::npos ||
           Folded(note.text).find(wanted) != std::u16string::npos;
}

intptr_t RunNotesDialog(WindowHandle owner, NoteStore* store, Place* chosen)
{
    // The state lives on this frame for the whole modal run. Its address reaches the procedure as
    // the dialog's init parameter.
    NotesDialogState state{store, chosen, {}, {}};
    return DialogBoxParam(appState.instance, NOTES_DIALOG_ID, owner, NotesDialogProc,
                          reinterpret_cast<intptr_t>(&state));
}

intptr_t NotesDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // Messages that arrive without a state attached are left unhandled.
    auto* state = DialogState<NotesDialogState>(dialog, message, lParam);
    if (state == nullptr) {
        return MESSAGE_NOT_HANDLED;
    }
    switch (message) {
    case MSG_INIT_DIALOG:
        Reload(dialog, state, 0);
        SetFocus(GetDlgItem(dialog, NOTES_FILTER_EDIT_ID));
        // Returning FOCUS_SET_HERE (0) tells the dialog manager that focus was set by hand, which
        // keeps it on the filter edit.
        return FOCUS_SET_HERE;
    case MSG_COMMAND:
        switch (CommandId(wParam)) {
        case IDOK_COMMAND: Choose(dialog, state); return MESSAGE_HANDLED;
        case IDCANCEL_COMMAND: EndDialog(dialog, IDCANCEL_COMMAND); return MESSAGE_HANDLED;
        case NOTES_DELETE_ID: DeleteSelected(dialog, state); return MESSAGE_HANDLED;
        case NOTES_FILTER_EDIT_ID:
            if (CommandCode(wParam) == EN_CHANGE) {
                // Each change to the filter refilters the held notes without rereading the store,
                // and selects the first match.
                FillList(dialog, state, 0);
            }
            return MESSAGE_HANDLED;
        case NOTES_LIST_ID:
            if (CommandCode(wParam) == LBN_DBLCLK) {
                Choose(dialog, state);
            } else if (CommandCode(wParam) == LBN_DELETE_KEY) {
                DeleteSelected(dialog, state);
            }
            return MESSAGE_HANDLED;
        default: return MESSAGE_NOT_HANDLED;
        }
    default:
        return MESSAGE_NOT_HANDLED;
    }
}
