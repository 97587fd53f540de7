/*
 * Runs the note commands: adding or editing the note for a verse on the page or under a clicked
 * mark, listing notes and going to one, and exporting them to a file. Each gets the store through
 * UsableNotes, which shows any problem text ReaderNotes reports, and stops when the store is null.
 * Editing looks up a stored note by book, chapter and first verse before opening the Note dialog,
 * and repaints the page unless that dialog was cancelled.
 */
#include "shell/note_commands.h"

#include <iterator>
#include <string>
#include <vector>

#include "index/go_to_place.h"
#include "notes/note_place.h"
#include "notes/notes_session.h"
#include "notes/notes_transfer.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "shell/note_dialog.h"
#include "shell/note_messages.h"
#include "shell/notes_dialog.h"
#include "shell/page_selection.h"
#include "state/app_state.h"
#include "view/article_view.h"
#include "view/verse_marks.h"

namespace {

constexpr const char16_t* NOTES_CAPTION = u"Notes";
constexpr int DECIMAL_BASE = 10;

// The count in digits, by hand: std::to_string here would be the copy of a string constructor
// that test programs without the Qt layer find first, dragging this file and the dialogs it runs
// into them.
std::u16string Digits(int count)
{
    // Digits are built from the least significant end, each inserted at the front. The empty()
    // test makes 0 give "0". For 205 the string goes "5", then "05", then "205".
    std::u16string digits;
    for (int rest = count; digits.empty() || rest > 0; rest /= DECIMAL_BASE) {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + rest % DECIMAL_BASE));
    }
    return digits;
}

// The open notes, or null after telling the user (the first time) why there are none.
NoteStore* UsableNotes(WindowHandle window)
{
    std::u16string problem;
    NoteStore* store = ReaderNotes(&problem);
    if (!problem.empty()) {
        ShowMessageBox(window, problem, NOTES_CAPTION, MB_OK | MB_ICONEXCLAMATION);
    }
    return store;
}

// Opens the Note dialog for the note starting at `place`, or a new one there.
void EditNoteAt(WindowHandle window, const Place& place)
{
    NoteStore* store = UsableNotes(window);
    if (store == nullptr) {
        return;
    }
    Note note;
    note.place = place;
    std::vector<Note> notes;
    std::string error;
    if (!store->List(&notes, &error)) {
        ShowMessageBox(window, FormatText(NOTES_UNREADABLE, {Utf8ToUtf16(error)}), NOTES_CAPTION,
                       MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Only the first note matching on book, chapter and first verse is taken; lastVerse is not
    // compared. With no match, a fresh Note at `place` goes to the dialog.
    for (const Note& kept : notes) {
        if (kept.place.book == place.book && kept.place.chapter == place.chapter &&
            kept.place.firstVerse == place.firstVerse) {
            note = kept;
            break;
        }
    }
    // Repaints after a save or a delete, that is after any answer but IDCANCEL_COMMAND.
    if (RunNoteDialog(window, store, &note) != IDCANCEL_COMMAND) {
        RepaintView(window, PAINT_ALL);
    }
}

} // namespace

bool NoteVerseOfPage(Place* place)
{
    // A selection counts only when it names a verse, with firstVerse non-zero. Otherwise the first
    // verse on the page is used.
    return (SelectedPlace(place) && place->firstVerse != 0) ||
           FirstVerseOnPage(appState.view, appState.currentArticle, place);
}

void AddOrEditNoteOnPage(WindowHandle window)
{
    Place place{};
    if (NoteVerseOfPage(&place)) {
        EditNoteAt(window, place);
    }
}

bool OpenNoteOfMark(WindowHandle window, int x, int y)
{
    int verse = VerseMarkAt(appState.view, x, y);
    Place place{};
    // VerseMarkAt answers 0 away from a mark, and the current article must also yield a chapter.
    // The note then covers just that one verse.
    if (verse == 0 || !ChapterOfArticle(appState.currentArticle, &place)) {
        return false;
    }
    place.firstVerse = static_cast<uint16_t>(verse);
    place.lastVerse = static_cast<uint16_t>(verse);
    EditNoteAt(window, place);
    return true;
}

void ShowNotesList(WindowHandle window)
{
    NoteStore* store = UsableNotes(window);
    if (store == nullptr) {
        return;
    }
    Place chosen{};
    // OK goes to the chosen place; any other way of closing only repaints the page.
    if (RunNotesDialog(window, store, &chosen) == IDOK_COMMAND) {
        GoToPlace(window, chosen);
    } else {
        RepaintView(window, PAINT_ALL);
    }
}

void ExportNotesFromMenu(WindowHandle window)
{
    NoteStore* store = UsableNotes(window);
    if (store == nullptr) {
        return;
    }
    static constexpr SaveFileKind KINDS[] = {{u"Markdown", u"md"}, {u"HTML page", u"html"}};
    std::string path;
    // Cancelling the save dialog ends the command without a message.
    if (!GetSaveFileName(window, u"Export Notes", u"", KINDS, static_cast<int>(std::size(KINDS)), &path)) {
        return;
    }
    int written = 0;
    std::string error;
    if (!ExportNotes(*store, path, &written, &error)) {
        ShowMessageBox(window, FormatText(u"The notes could not be exported: %1.", {Utf8ToUtf16(error)}), NOTES_CAPTION,
                       MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Only 1 takes the singular wording. 0 and every other count take the plural, as in "0 notes
    // written to".
    ShowMessageBox(window,
                   FormatText(written == 1 ? u"%1 note written to %2." : u"%1 notes written to %2.",
                              {Digits(written), Utf8ToUtf16(path)}),
                   NOTES_CAPTION, MB_OK | MB_ICONASTERISK);
}
