#include "search/find_all_dialog.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "index/go_to_place.h"
#include "platform/dialog.h"
#include "platform/translation.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "search/find_all.h"
#include "search/find_all_notes.h"
#include "search/find_all_placement.h"
#include "search/note_match.h"
#include "search/pattern_history.h"
#include "search/search_dialog.h"
#include "search/search_engine.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/places.h"

namespace {

constexpr intptr_t FOCUS_TO_DEFAULT = 1;
constexpr intptr_t MESSAGE_HANDLED = 1;
constexpr intptr_t MESSAGE_NOT_HANDLED = 0;
constexpr std::u16string_view PLACE_SEPARATOR = u"  ";
// Around the hit in a listed verse; bidi mirrors them in a right-to-left line, so they open and
// close the hit in either direction.
constexpr std::u16string_view MARK_OPEN = u"«";
constexpr std::u16string_view MARK_CLOSE = u"»";

// Above the notes that follow the book's places.
constexpr std::u16string_view NOTES_HEADING = u"Notes";

// The one dialog: its record lives with the program, so that a hidden dialog keeps its list.
FindAllDialogState findAll{};

// "תהלים כג:ב  text with the «hit»": a book hit's row and a note's alike.
std::u16string MarkedRow(const Place& place, std::u16string_view text, size_t markStart, size_t markLength)
{
    std::u16string line = FormatPlace(place);
    line.reserve(line.size() + PLACE_SEPARATOR.size() + text.size() + MARK_OPEN.size() + MARK_CLOSE.size());
    line += PLACE_SEPARATOR;
    line.append(text.substr(0, markStart));
    line += MARK_OPEN;
    line.append(text.substr(markStart, markLength));
    line += MARK_CLOSE;
    line.append(text.substr(markStart + markLength));
    return line;
}

std::u16string ListLine(const uint8_t* article, const FoundHit& hit)
{
    VerseLine verse = VerseLineOfHit(article, hit);
    return MarkedRow(hit.place, verse.text, verse.markStart, verse.markLength);
}

// A chapter's text, loaded once for all of its hits whose lines are asked for in a row: the
// rows shown at a time lie mostly in one or two chapters.
class ArticleText {
public:
    // Article `number`'s text, or null when it cannot be loaded.
    const uint8_t* Load(uint16_t number)
    {
        if (number != number_ || text_ == nullptr) {
            text_.reset(LoadArticle(number, nullptr));
            number_ = number;
        }
        return text_.get();
    }

    void Release()
    {
        text_.reset();
        number_ = 0;
    }

private:
    struct Free {
        void operator()(uint8_t* text) const { std::free(text); }
    };
    uint16_t number_ = 0;
    std::unique_ptr<uint8_t, Free> text_;
};

std::u16string LineOfHit(ArticleText& loaded, const ListedHit& hit)
{
    const uint8_t* article = loaded.Load(PlaceArticle(hit.place));
    if (article == nullptr) {
        return FormatPlace(hit.place);
    }
    return ListLine(article, {hit.place, article + hit.recordOffset, hit.hitOffset, hit.matchLength});
}

std::u16string Counted(size_t count, std::u16string_view one, std::u16string_view more)
{
    std::u16string text;
    for (char digit : std::to_string(count)) {
        text += static_cast<char16_t>(digit);
    }
    text += count == 1 ? one : more;
    return text;
}

// "2 places", or with notes "2 places, 1 note" ("1 note" alone when the book has none).
std::u16string CountText(size_t places, size_t notes)
{
    if (notes == 0) {
        return places == 0 ? u"Not found" : Counted(places, u" place", u" places");
    }
    const std::u16string notesCount = Counted(notes, u" note", u" notes");
    return places == 0 ? notesCount : Counted(places, u" place", u" places") + u", " + notesCount;
}

// The list's rows: the hits, then a heading and the notes when there are any.
size_t RowCount(const FindAllDialogState& state)
{
    return state.hits.size() + (state.notes.empty() ? 0 : 1 + state.notes.size());
}

// The listed note at `row`, or null for a hit's row, the heading or past the end.
const ListedNote* NoteAtRow(const FindAllDialogState& state, size_t row)
{
    const size_t firstNote = state.hits.size() + 1;
    return row >= firstNote && row - firstNote < state.notes.size() ? &state.notes[row - firstNote] : nullptr;
}

// The chapter the list's lines were last made from.
ArticleText lineSource;

// Where the keyboard goes once a list is shown: to it, or (the notes box changed) where it was.
enum class ListFocus { TO_LIST, STAYS };

void ShowHits(WindowHandle dialog, FindAllDialogState& state, std::vector<ListedHit> hits,
              std::vector<ListedNote> notes, ListFocus focus = ListFocus::TO_LIST)
{
    state.hits = std::move(hits);
    state.notes = std::move(notes);
    // The list holds no lines: it asks for those it shows (MSG_GET_ITEM_TEXT), so a long list
    // costs no more to show than a short one.
    ListBoxSetCount(dialog, HIT_LIST_ID, static_cast<int>(RowCount(state)));
    SetDlgItemText(dialog, HIT_COUNT_ID, CountText(state.hits.size(), state.notes.size()));
    if (RowCount(state) == 0) {
        // The pattern stays, wholly selected, so the next key replaces it.
        EditSetSelection(dialog, FIND_PATTERN_EDIT_ID, 0, -1);
        return;
    }
    // Without hits the first row is the notes' heading, which leads nowhere.
    ListBoxSetCurSel(dialog, HIT_LIST_ID, state.hits.empty() ? 1 : 0);
    if (focus == ListFocus::TO_LIST) {
        SetFocus(GetDlgItem(dialog, HIT_LIST_ID));
    }
}

void ListHits(WindowHandle dialog, FindAllDialogState& state, ListFocus focus = ListFocus::TO_LIST)
{
    char16_t pattern[SEARCH_STRING_CAPACITY] = {};
    GetDlgItemText(dialog, FIND_PATTERN_EDIT_ID, pattern, SEARCH_STRING_CAPACITY);
    // The listed pattern becomes "Search Again"'s, which then goes on from a chosen hit.
    SetSearchPattern(pattern);
    RememberPattern(appState.searchString);
    state.historyAt = -1;
    if (appState.searchString[0] == 0) {
        state.hits.clear();
        state.notes.clear();
        ListBoxSetCount(dialog, HIT_LIST_ID, 0);
        SetDlgItemText(dialog, HIT_COUNT_ID, u"");
        return;
    }
    // The notes are read from the edit's own text: the stored pattern's letter code cannot tell a
    // Latin letter from the Hebrew one in its place.
    std::vector<ListedNote> notes;
    if (appState.findAllNotes) {
        notes = FindListedNotes(NotePattern(pattern, appState.font.fontAsciiBase), appState.searchOptions);
    }
    ShowHits(dialog, state, FindListedHits(appState.searchString, appState.searchOptions), std::move(notes), focus);
}

void GoToSelectedHit(WindowHandle dialog, const FindAllDialogState& state)
{
    int selected = ListBoxGetCurSel(dialog, HIT_LIST_ID);
    if (selected == LB_ERR) {
        return;
    }
    const auto row = static_cast<size_t>(selected);
    if (row < state.hits.size()) {
        const ListedHit& hit = state.hits[row];
        ShowHit(appState.mainWindow, PlaceArticle(hit.place), hit.hitOffset, hit.matchLength);
    } else if (const ListedNote* note = NoteAtRow(state, row)) {
        GoToPlace(appState.mainWindow, note->place);
    }
}

// Up (older) or Down (newer) through the kept patterns; past the newest the edit empties.
void StepHistory(WindowHandle dialog, FindAllDialogState& state, int step)
{
    const int at = state.historyAt + step;
    uint8_t pattern[SEARCH_STRING_CAPACITY] = {};
    if (at < -1 || (at >= 0 && !PatternFromHistory(at, pattern))) {
        return;
    }
    state.historyAt = at;
    ShowPattern(dialog, FIND_PATTERN_EDIT_ID, pattern);
    EditSetSelection(dialog, FIND_PATTERN_EDIT_ID, 0, -1);
}

void Confirm(WindowHandle dialog, FindAllDialogState& state)
{
    if (HasFocus(GetDlgItem(dialog, HIT_LIST_ID))) {
        GoToSelectedHit(dialog, state);
    } else {
        ListHits(dialog, state);
    }
}

// Beside the reader, where the page stays in view.
void PlaceBesideOwner(WindowHandle dialog, WindowHandle owner)
{
    if (owner == nullptr) {
        return;
    }
    Rect placed = PlaceBeside(GetWindowRect(dialog), GetWindowRect(owner), GetWorkArea(owner));
    MoveWindow(dialog, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top, false);
}

void InitFindAllDialog(WindowHandle dialog, FindAllDialogState& state)
{
    PlaceBesideOwner(dialog, GetParent(dialog));
    state.dialog = dialog;
    state.historyAt = -1;
    state.editFont = SetUpPatternEdit(dialog, FIND_PATTERN_EDIT_ID);
    CheckDlgButton(dialog, FOLD_FINALS_CHECK_ID, appState.searchOptions.foldFinals ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, WHOLE_WORDS_CHECK_ID, appState.searchOptions.wholeWords ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, FIND_NOTES_CHECK_ID, appState.findAllNotes ? BST_CHECKED : BST_UNCHECKED);
}

intptr_t HandleCommand(WindowHandle dialog, FindAllDialogState& state, uintptr_t wParam)
{
    switch (CommandId(wParam)) {
    case IDOK_COMMAND:
        Confirm(dialog, state);
        return MESSAGE_HANDLED;
    case IDCANCEL_COMMAND:
        ShowWindow(dialog, SW_HIDE);
        if (appState.mainWindow != nullptr) {
            SetForegroundWindow(appState.mainWindow);
        }
        return MESSAGE_HANDLED;
    case FOLD_FINALS_CHECK_ID:
        appState.searchOptions.foldFinals = IsDlgButtonChecked(dialog, FOLD_FINALS_CHECK_ID) == BST_CHECKED;
        return MESSAGE_HANDLED;
    case WHOLE_WORDS_CHECK_ID:
        appState.searchOptions.wholeWords = IsDlgButtonChecked(dialog, WHOLE_WORDS_CHECK_ID) == BST_CHECKED;
        return MESSAGE_HANDLED;
    case FIND_NOTES_CHECK_ID:
        appState.findAllNotes = IsDlgButtonChecked(dialog, FIND_NOTES_CHECK_ID) == BST_CHECKED;
        ListHits(dialog, state, ListFocus::STAYS);
        return MESSAGE_HANDLED;
    case FIND_PATTERN_EDIT_ID:
        switch (CommandCode(wParam)) {
        case EN_UP_KEY: StepHistory(dialog, state, 1); return MESSAGE_HANDLED;
        case EN_DOWN_KEY: StepHistory(dialog, state, -1); return MESSAGE_HANDLED;
        default: return MESSAGE_NOT_HANDLED;
        }
    case HIT_LIST_ID:
        if (CommandCode(wParam) == LBN_DBLCLK) {
            GoToSelectedHit(dialog, state);
            return MESSAGE_HANDLED;
        }
        return MESSAGE_NOT_HANDLED;
    default:
        return MESSAGE_NOT_HANDLED;
    }
}

} // namespace

std::vector<ListedHit> FindListedHits(const uint8_t* pattern, SearchOptions options)
{
    std::vector<ListedHit> hits;
    FindAll(pattern, options, [&](const uint8_t* article, const FoundHit& hit) {
        hits.push_back({hit.place, static_cast<uint16_t>(hit.record - article), hit.hitOffset, hit.matchLength});
    });
    return hits;
}

void ListFoundHits(std::vector<ListedHit> hits)
{
    if (findAll.dialog != nullptr) {
        ShowHits(findAll.dialog, findAll, std::move(hits), {});
    }
}

WindowHandle OpenFindAllDialog(WindowHandle owner)
{
    if (findAll.dialog != nullptr) {
        // Where the user left it, unless the screen changed under it.
        if (owner != nullptr && !LiesWithin(GetWindowRect(findAll.dialog), GetWorkArea(owner))) {
            PlaceBesideOwner(findAll.dialog, owner);
        }
        ShowWindow(findAll.dialog, SW_SHOW);
        SetForegroundWindow(findAll.dialog);
        return findAll.dialog;
    }
    return CreateDialogParam(appState.instance, FIND_ALL_DIALOG_ID, owner, FindAllDialogProc,
                             reinterpret_cast<intptr_t>(&findAll));
}

WindowHandle FindAllOfWord(WindowHandle owner, const uint8_t* word)
{
    WindowHandle dialog = OpenFindAllDialog(owner);
    if (dialog == nullptr) {
        return nullptr;
    }
    ShowPattern(dialog, FIND_PATTERN_EDIT_ID, word);
    ListHits(dialog, findAll);
    return dialog;
}

void CloseFindAllDialog()
{
    if (findAll.dialog != nullptr) {
        DestroyWindow(findAll.dialog);
    }
}

intptr_t FindAllDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    auto* record = DialogState<FindAllDialogState>(dialog, message, lParam);
    if (record == nullptr) {
        return MESSAGE_NOT_HANDLED;
    }
    FindAllDialogState& state = *record;
    switch (message) {
    case MSG_INIT_DIALOG:
        InitFindAllDialog(dialog, state);
        return FOCUS_TO_DEFAULT;
    case MSG_COMMAND:
        return HandleCommand(dialog, state, wParam);
    case MSG_GET_ITEM_TEXT: {
        auto* request = reinterpret_cast<ItemText*>(lParam);
        if (static_cast<int>(wParam) != HIT_LIST_ID || request->index < 0 ||
            static_cast<size_t>(request->index) >= RowCount(state)) {
            return MESSAGE_NOT_HANDLED;
        }
        const auto row = static_cast<size_t>(request->index);
        if (row < state.hits.size()) {
            request->text = LineOfHit(lineSource, state.hits[row]);
        } else if (const ListedNote* note = NoteAtRow(state, row)) {
            request->text = MarkedRow(note->place, note->line, note->markStart, note->markLength);
        } else {
            request->text = TranslateText(NOTES_HEADING);
        }
        return MESSAGE_HANDLED;
    }
    case MSG_DESTROY:
        if (state.editFont != nullptr) {
            DeleteObject(state.editFont);
            state.editFont = nullptr;
        }
        state.hits.clear();
        state.notes.clear();
        lineSource.Release();
        state.dialog = nullptr;
        return MESSAGE_HANDLED;
    default:
        return MESSAGE_NOT_HANDLED;
    }
}
