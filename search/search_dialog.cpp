/*
 * Runs the modal search dialog, whose procedure serves its messages. RunSearchDialog passes a
 * zeroed SearchDialogState on its own stack frame, and DialogState hands that record back for each
 * message; when it yields none, the message is left unhandled. On start the pattern edit gets the
 * reading view's font, the pattern limit and the stored pattern. OK stores the edit's text as the
 * pattern and searches for it, and the dialog closes on an empty pattern or a shown match. The
 * font made at start is deleted on MSG_DESTROY.
 */
#include "search/search_dialog.h"

#include <cstdlib>
#include <cstring>

#include "platform/dialog.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "search/search_engine.h"
#include "state/app_state.h"
#include "store/letter_code.h"
#include "view/article_view.h"

namespace {

constexpr intptr_t FOCUS_TO_DEFAULT = 1;
constexpr intptr_t MESSAGE_HANDLED = 1;
constexpr intptr_t MESSAGE_NOT_HANDLED = 0;

void InitSearchDialog(WindowHandle dialog, SearchDialogState& state)
{
    // The base units come packed in one value and are split into width and height.
    const PackedSize units = UnpackSize(GetDialogBaseUnits());
    state.baseUnitX = units.width;
    state.baseUnitY = units.height;
    // The font is kept in the state so that MSG_DESTROY can delete it.
    state.editFont = SetUpPatternEdit(dialog, PATTERN_EDIT_ID);
}

void Activate(uintptr_t wParam)
{
    // The input panel button is shown only when the dialog becomes active and the setting allows
    // it; deactivation does nothing here.
    if (ActivationState(wParam) != WA_INACTIVE && allowSipInHebrewSearch != 0) {
        SHFullScreen(appState.mainWindow, SHFS_SHOWSIPBUTTON);
    }
}

void ConfirmSearch(WindowHandle dialog)
{
    char16_t pattern[SEARCH_STRING_CAPACITY] = {};
    GetDlgItemText(dialog, PATTERN_EDIT_ID, pattern, SEARCH_STRING_CAPACITY);
    SetSearchPattern(pattern);
    // SetSearchPattern has just stored the text in appState.searchString. FindNext returns 0 for
    // an empty pattern, which would keep the dialog open, so an empty pattern closes it as OK
    // without searching.
    if (appState.searchString[0] == 0) {
        CloseSearchDialog(dialog, IDOK_COMMAND);
    } else if (FindNext(dialog) == 1) {
        CloseSearchDialog(dialog, IDOK_COMMAND);
    } else {
        // Not found: the pattern stays, wholly selected, so the next key replaces it.
        EditSetSelection(dialog, PATTERN_EDIT_ID, 0, -1);
    }
}

} // namespace

FontHandle SetUpPatternEdit(WindowHandle dialog, int editId)
{
    FontHandle font = nullptr;
    if (const ArticleView* view = appState.view) {
        LogFont description{};
        description.height = view->fonts.fontSettings.fontSize;
        // Copies at most FACE_NAME_CAPACITY - 1 units; description was zeroed, so the name stays
        // terminated. With a capacity of 32, at most 31 units are copied.
        for (int i = 0; i < FACE_NAME_CAPACITY - 1 && view->fonts.fontSettings.faceName[i] != 0; ++i) {
            description.faceName[i] = view->fonts.fontSettings.faceName[i];
        }
        font = CreateFontIndirect(&description);
        if (font != nullptr) {
            SetItemFont(GetDlgItem(dialog, editId), font, true);
        }
    }
    // The limit matches the number of units SetSearchPattern takes.
    EditSetLimit(dialog, editId, SEARCH_PATTERN_LIMIT);
    ShowPattern(dialog, editId, appState.searchString);
    return font;
}

void ShowPattern(WindowHandle dialog, int editId, const uint8_t* pattern)
{
    // An empty pattern clears the edit without any conversion.
    if (pattern[0] == 0) {
        SetDlgItemText(dialog, editId, u"");
        return;
    }
    // Display order, whatever the page's reversal, so that what the edit gives back stores what
    // was stored.
    char16_t* units = LetterCodeToUnicode(pattern, nullptr,
                                          static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(pattern))),
                                          StoredOrderMapping());
    // When the conversion yields nothing, the edit keeps the text it had.
    if (units != nullptr) {
        SetDlgItemText(dialog, editId, units);
        std::free(units);
    }
}

intptr_t RunSearchDialog(WindowHandle owner)
{
    // The state lives on this frame for the whole modal loop, which is why its address can be
    // passed as the dialog's parameter.
    SearchDialogState state{};
    return DialogBoxParam(appState.instance, SEARCH_DIALOG_ID, owner, SearchDialogProc,
                          reinterpret_cast<intptr_t>(&state));
}

void CloseSearchDialog(WindowHandle dialog, int code)
{
    EndDialog(dialog, code);
    SHSipPreference(appState.mainWindow, SIP_FORCEDOWN);
    SipShowIM(SIPF_OFF);
    SHFullScreen(appState.mainWindow, SHFS_HIDESIPBUTTON);
}

intptr_t SearchDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    auto* record = DialogState<SearchDialogState>(dialog, message, lParam);
    if (record == nullptr) {
        return MESSAGE_NOT_HANDLED;
    }
    SearchDialogState& state = *record;
    switch (message) {
    case MSG_INIT_DIALOG:
        InitSearchDialog(dialog, state);
        // The text in the edit sets the pattern; clearing the font handle after deleting it means
        // a second MSG_DESTROY does nothing.
        return FOCUS_TO_DEFAULT;
    case MSG_ACTIVATE:
        Activate(wParam);
        return MESSAGE_NOT_HANDLED;
    case MSG_COMMAND:
        switch (CommandId(wParam)) {
        case IDOK_COMMAND: ConfirmSearch(dialog); return MESSAGE_HANDLED;
        case IDCANCEL_COMMAND: CloseSearchDialog(dialog, IDCANCEL_COMMAND); return MESSAGE_HANDLED;
        default: return MESSAGE_NOT_HANDLED;
        }
    case MSG_DESTROY:
        if (state.editFont != nullptr) {
            DeleteObject(state.editFont);
            state.editFont = nullptr;
        }
        return MESSAGE_HANDLED;
    case MSG_LBUTTON_DOWN:
        // KeyboardTap's result is returned as it is: 0 when a key took the tap, 1 otherwise.
        return KeyboardTap(dialog, UnpackPoint(lParam).x, UnpackPoint(lParam).y);
    default:
        return MESSAGE_NOT_HANDLED;
    }
}
