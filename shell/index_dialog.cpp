/*
 * Runs the index dialog, where one IndexList draws the bookmarks group and the book's index over
 * the client area. The procedure sends each message to a handler: start creates the list from the
 * merged index buffer and opens it at the chosen article, and size lays it out again. Keys, taps,
 * the scroll bar and the wheel move or open the list and keep the scroll bar in step, and a chosen
 * chapter ends the dialog with chosenArticle set. The IndexDialogState owned by RunIndexDialog
 * carries the list and the dialog's DC until MSG_DESTROY releases them, and the caller reads
 * chosenArticle afterwards.
 */
#include "shell/index_dialog.h"

#include <cstdlib>
#include <vector>

#include "index/bookmarks.h"
#include "index/index_focus.h"
#include "index/index_list.h"
#include "index/index_outline.h"
#include "index/navigation.h"
#include "platform/dialog.h"
#include "platform/gdi_objects.h"
#include "platform/outline.h"
#include "platform/scroll_steps.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/prepare_dialog.h"
#include "store/article_loader.h"
#include "view/article_view.h"

namespace {

// One index dialog at a time: a second request while it runs is turned away.
bool indexDialogRunning = false;

constexpr intptr_t KEY_TAKEN = 0;
constexpr intptr_t KEY_LEFT = 1;
constexpr intptr_t MESSAGE_TAKEN = 1;

void BuildList(IndexDialogState& state)
{
    // The bookmarks group goes in front of the loaded index article, in one buffer.
    uint8_t* merged = PrependBookmarksGroup(LoadArticle(INDEX_ARTICLE_NUMBER, nullptr));
    state.indexList = CreateIndexList(state.dialogDc, &state.clientRect, state.dialogFont, INITIAL_LINE_CAPACITY);
    // Without a list, the merged buffer has no owner and is freed here.
    if (state.indexList == nullptr) {
        std::free(merged);
        return;
    }
    // A buffer the layout refuses stays the caller's.
    if (LayoutIndexList(state.indexList, merged, false) == LAYOUT_BAD_FIRST_RECORD) {
        std::free(merged);
    }
    // The groups on the way to the chosen article are opened before the focus goes to its line.
    OpenPathToArticle(state.indexList, state.chosenArticle);
    FocusArticleLine(state.indexList, state.chosenArticle);
    UpdateIndexScrollBar(state);
}

void HandleStart(WindowHandle dialog, IndexDialogState& state)
{
    // The window is stored first, because UpdateIndexScrollBar at the end of BuildList does
    // nothing without it.
    state.dialogWindow = dialog;
    state.dialogDc = GetDC(dialog);
    // The client rectangle leaves the scroll bar out already.
    state.clientRect = GetClientRect(dialog);
    BuildList(state);
    ExposeOutline(dialog);
    PrepareDialog(dialog, PREPARE_DIALOG_FLAGS);
}

intptr_t GiveOutline(const IndexDialogState& state, intptr_t lParam)
{
    // Without a list, or without a vector to fill, it returns 0: no outline was given.
    if (state.indexList == nullptr || lParam == 0) {
        return 0;
    }
    *reinterpret_cast<std::vector<OutlineItem>*>(lParam) = IndexOutline(state.indexList);
    return OUTLINE_GIVEN;
}

// A new size: the list is laid out again over the client rectangle with its open groups kept.
void HandleSize(WindowHandle dialog, IndexDialogState& state)
{
    IndexList* list = state.indexList;
    state.clientRect = GetClientRect(dialog);
    if (list == nullptr) {
        return;
    }
    // The open groups are saved before the resize and put back after it; the saved copy is freed
    // here.
    ExpansionEntry* saved = SaveExpansionState(list);
    ResizeIndexList(list, state.clientRect.right - state.clientRect.left,
                    state.clientRect.bottom - state.clientRect.top);
    RestoreExpansionState(list, saved);
    std::free(saved);
    // A list that fits whole can have no top line other than 0.
    if (list->lastTopLine == 0) {
        list->topLine = 0;
    }
    PaintIndexList(list, true);
    UpdateIndexScrollBar(state);
}

// A chapter chosen by key ends the dialog as a tap on it does.
intptr_t HandleKey(WindowHandle dialog, IndexDialogState& state, unsigned key)
{
    int32_t result = IndexListKey(state.indexList, key);
    // Ignored keys return KEY_LEFT so that the default handling gets them.
    if (result == INDEX_KEY_IGNORED) {
        return KEY_LEFT;
    }
    // A positive result is an article number; 0 or a negative result means the list moved or
    // changed, and the scroll bar follows.
    if (result > 0) {
        state.chosenArticle = static_cast<uint16_t>(result);
        EndDialog(dialog, IDOK_COMMAND);
        return KEY_TAKEN;
    }
    UpdateIndexScrollBar(state);
    return KEY_TAKEN;
}

void HandleTap(WindowHandle dialog, IndexDialogState& state, intptr_t lParam)
{
    const PackedPoint tap = UnpackPoint(lParam);
    int32_t result = HitTestIndexList(state.indexList, tap.x, tap.y);
    // A positive hit is the tapped article and a negative one means the list changed; 0 does
    // nothing.
    if (result > 0) {
        state.chosenArticle = static_cast<uint16_t>(result);
        EndDialog(dialog, IDOK_COMMAND);
    } else if (result < 0) {
        UpdateIndexScrollBar(state);
    }
}

intptr_t HandleScroll(WindowHandle dialog, IndexDialogState& state, unsigned message, uintptr_t wParam,
                      intptr_t lParam)
{
    // The delta is taken from the list before DefWindowProc sees the message.
    int delta = IndexScrollDelta(state.indexList, wParam);
    if (delta != 0) {
        ScrollIndexList(state.indexList, delta);
    }
    DefWindowProc(dialog, message, wParam, lParam);
    if (delta != 0) {
        UpdateIndexScrollBar(state);
    }
    return MESSAGE_TAKEN;
}

// Line steps as the arrow keys take them.
void HandleWheel(IndexDialogState& state, uintptr_t wParam)
{
    int lines = WheelScrollLines(wParam);
    if (lines == 0) {
        return;
    }
    ScrollIndexList(state.indexList, lines);
    UpdateIndexScrollBar(state);
}

intptr_t HandleCommand(WindowHandle dialog, IndexDialogState& state, uintptr_t wParam)
{
    switch (CommandId(wParam)) {
    case IDOK_COMMAND: EndDialog(dialog, IDOK_COMMAND); return MESSAGE_TAKEN;
    case IDCANCEL_COMMAND:
        // Cancel zeroes the choice; OK keeps whatever chosenArticle holds, which is the current
        // article unless a tap or key changed it.
        state.chosenArticle = 0;
        EndDialog(dialog, IDCANCEL_COMMAND);
        return MESSAGE_TAKEN;
    default: return 0;
    }
}

void HandleDestroy(WindowHandle dialog, IndexDialogState& state)
{
    if (state.dialogDc != nullptr) {
        ReleaseDC(dialog, state.dialogDc);
        // Nulled so that the state keeps no released DC.
        state.dialogDc = nullptr;
    }
    ReleaseIndexList(state.indexList);
    state.indexList = nullptr;
}

} // namespace

int IndexScrollDelta(const IndexList* list, uintptr_t wParam)
{
    if (list == nullptr) {
        return 0;
    }
    // ScrollBarLines gets the top line and linesDrawn, both negated and as it is, for the request
    // in `wParam`.
    return ScrollBarLines(wParam, {list->topLine, -list->linesDrawn, list->linesDrawn});
}

void UpdateIndexScrollBar(const IndexDialogState& state)
{
    const IndexList* list = state.indexList;
    // Nothing is set until the dialog window is known.
    if (list == nullptr || state.dialogWindow == nullptr) {
        return;
    }
    ScrollInfo info{SIF_RANGE | SIF_POS, 0, list->lastTopLine, 0, list->topLine, 0};
    SetVerticalScrollInfo(state.dialogWindow, info, true);
}

intptr_t IndexDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    auto* record = DialogState<IndexDialogState>(dialog, message, lParam);
    if (record == nullptr) {
        return 0;
    }
    IndexDialogState& state = *record;
    switch (message) {
    case MSG_INIT_DIALOG: HandleStart(dialog, state); return 0;
    case MSG_SIZE: HandleSize(dialog, state); return 0;
    case MSG_PAINT: PaintIndexList(state.indexList, true); return 0;
    case MSG_KEY_DOWN: return HandleKey(dialog, state, static_cast<unsigned>(wParam));
    case MSG_LBUTTON_DOWN: HandleTap(dialog, state, lParam); return 0;
    case MSG_MOUSE_WHEEL: HandleWheel(state, wParam); return 0;
    case MSG_VSCROLL: return HandleScroll(dialog, state, message, wParam, lParam);
    case MSG_COMMAND: return HandleCommand(dialog, state, wParam);
    case MSG_DESTROY: HandleDestroy(dialog, state); return 0;
    case MSG_GET_OUTLINE: return GiveOutline(state, lParam);
    default: return 0;
    }
}

uint16_t RunIndexDialog(ModuleHandle instance, WindowHandle owner, uint16_t current, const FontSettings* fontSettings)
{
    // A request that arrives while the dialog runs (two starts at once may each ask for the
    // index) leaves the open dialog alone.
    if (indexDialogRunning) {
        return 0;
    }
    // The flag is cleared only after DialogBoxParam returns, so it covers the whole modal run.
    indexDialogRunning = true;
    IndexDialogState state{};
    state.dialogFont = fontSettings;
    // chosenArticle starts at the current article, so OK without a choice returns it.
    state.chosenArticle = current;
    DialogBoxParam(instance, INDEX_DIALOG_ID, owner, IndexDialogProc, reinterpret_cast<intptr_t>(&state));
    indexDialogRunning = false;
    return state.chosenArticle;
}

void ChooseArticle(WindowHandle window)
{
    uint16_t chosen = RunIndexDialog(appState.instance, appState.mainWindow, appState.currentArticle, &appState.font);
    // Both 0 after Cancel and the current article after OK leave the view where it is.
    if (chosen != 0 && chosen != appState.currentArticle) {
        GoToArticle(window, chosen);
    }
}
