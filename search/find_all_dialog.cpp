#include "search/find_all_dialog.h"

#include <string>

#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "search/find_all.h"
#include "search/pattern_history.h"
#include "search/search_dialog.h"
#include "search/search_engine.h"
#include "state/app_state.h"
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

// The one dialog: its record lives with the program, so that a hidden dialog keeps its list.
FindAllDialogState findAll{};

std::u16string ListLine(const uint8_t* article, const FoundHit& hit)
{
    VerseLine verse = VerseLineOfHit(article, hit);
    std::u16string line = FormatPlace(hit.place);
    line += PLACE_SEPARATOR;
    line += verse.text.substr(0, verse.markStart);
    line += MARK_OPEN;
    line += verse.text.substr(verse.markStart, verse.markLength);
    line += MARK_CLOSE;
    line += verse.text.substr(verse.markStart + verse.markLength);
    return line;
}

std::u16string CountText(size_t count)
{
    if (count == 0) {
        return u"Not found";
    }
    std::u16string text;
    for (char digit : std::to_string(count)) {
        text += static_cast<char16_t>(digit);
    }
    return text + (count == 1 ? u" place" : u" places");
}

void ListHits(WindowHandle dialog, FindAllDialogState& state)
{
    char16_t pattern[SEARCH_STRING_CAPACITY] = {};
    GetDlgItemText(dialog, FIND_PATTERN_EDIT_ID, pattern, SEARCH_STRING_CAPACITY);
    // The listed pattern becomes "Search Again"'s, which then goes on from a chosen hit.
    SetSearchPattern(pattern);
    RememberPattern(appState.searchString);
    state.historyAt = -1;
    state.hits.clear();
    ListBoxResetContent(dialog, HIT_LIST_ID);
    if (appState.searchString[0] == 0) {
        SetDlgItemText(dialog, HIT_COUNT_ID, u"");
        return;
    }
    FindAll(appState.searchString, appState.searchOptions, [&](const uint8_t* article, const FoundHit& hit) {
        state.hits.push_back({PlaceArticle(hit.place), hit.hitOffset, hit.matchLength});
        ListBoxAddString(dialog, HIT_LIST_ID, ListLine(article, hit));
    });
    SetDlgItemText(dialog, HIT_COUNT_ID, CountText(state.hits.size()));
    if (state.hits.empty()) {
        // The pattern stays, wholly selected, so the next key replaces it.
        EditSetSelection(dialog, FIND_PATTERN_EDIT_ID, 0, -1);
        return;
    }
    ListBoxSetCurSel(dialog, HIT_LIST_ID, 0);
    SetFocus(GetDlgItem(dialog, HIT_LIST_ID));
}

void GoToSelectedHit(WindowHandle dialog, const FindAllDialogState& state)
{
    int selected = ListBoxGetCurSel(dialog, HIT_LIST_ID);
    if (selected == LB_ERR || static_cast<size_t>(selected) >= state.hits.size()) {
        return;
    }
    const ListedHit& hit = state.hits[static_cast<size_t>(selected)];
    ShowHit(appState.mainWindow, hit.article, hit.hitOffset, hit.matchLength);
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

void InitFindAllDialog(WindowHandle dialog, FindAllDialogState& state)
{
    state.dialog = dialog;
    state.historyAt = -1;
    state.editFont = SetUpPatternEdit(dialog, FIND_PATTERN_EDIT_ID);
    CheckDlgButton(dialog, FOLD_FINALS_CHECK_ID, appState.searchOptions.foldFinals ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, WHOLE_WORDS_CHECK_ID, appState.searchOptions.wholeWords ? BST_CHECKED : BST_UNCHECKED);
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

WindowHandle OpenFindAllDialog(WindowHandle owner)
{
    if (findAll.dialog != nullptr) {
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
    case MSG_DESTROY:
        if (state.editFont != nullptr) {
            DeleteObject(state.editFont);
            state.editFont = nullptr;
        }
        state.hits.clear();
        state.dialog = nullptr;
        return MESSAGE_HANDLED;
    default:
        return MESSAGE_NOT_HANDLED;
    }
}
