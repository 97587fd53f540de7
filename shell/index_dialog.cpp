#include "shell/index_dialog.h"

#include <cstdlib>

#include "index/bookmarks.h"
#include "index/index_list.h"
#include "index/navigation.h"
#include "platform/dialog.h"
#include "platform/gdi_objects.h"
#include "platform/scroll_steps.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/prepare_dialog.h"
#include "store/article_loader.h"
#include "view/article_view.h"

IndexDialogState indexDialog;

namespace {

bool indexDialogRunning = false;

} // namespace

namespace {

constexpr intptr_t KEY_TAKEN = 0;
constexpr intptr_t KEY_LEFT = 1;
constexpr intptr_t MESSAGE_TAKEN = 1;

void BuildList()
{
    uint8_t* merged = PrependBookmarksGroup(LoadArticle(INDEX_ARTICLE_NUMBER, nullptr));
    indexDialog.indexList =
        CreateIndexList(indexDialog.dialogDc, &indexDialog.clientRect, indexDialog.dialogFont, INITIAL_LINE_CAPACITY);
    if (indexDialog.indexList == nullptr) {
        std::free(merged);
        return;
    }
    // A buffer the layout refuses stays the caller's.
    if (LayoutIndexList(indexDialog.indexList, merged, false) == LAYOUT_BAD_FIRST_RECORD) {
        std::free(merged);
    }
    OpenPathToArticle(indexDialog.indexList, indexDialog.chosenArticle);
    UpdateIndexScrollBar();
}

void HandleStart(WindowHandle dialog)
{
    indexDialog.dialogWindow = dialog;
    indexDialog.dialogDc = GetDC(dialog);
    // The client rectangle leaves the scroll bar out already.
    indexDialog.clientRect = GetClientRect(dialog);
    BuildList();
    PrepareDialog(dialog, PREPARE_DIALOG_FLAGS);
}

// A new size: the list is laid out again over the client rectangle with its open groups kept.
void HandleSize(WindowHandle dialog)
{
    IndexList* list = indexDialog.indexList;
    indexDialog.clientRect = GetClientRect(dialog);
    if (list == nullptr) {
        return;
    }
    ExpansionEntry* saved = SaveExpansionState(list);
    ResizeIndexList(list, indexDialog.clientRect.right - indexDialog.clientRect.left,
                    indexDialog.clientRect.bottom - indexDialog.clientRect.top);
    RestoreExpansionState(list, saved);
    std::free(saved);
    if (list->lastTopLine == 0) {
        list->topLine = 0;
    }
    PaintIndexList(list, true);
    UpdateIndexScrollBar();
}

intptr_t HandleKey(unsigned key)
{
    switch (key) {
    case VK_PRIOR:
    case VK_UP: ScrollIndexList(indexDialog.indexList, -1); break;
    case VK_NEXT:
    case VK_DOWN: ScrollIndexList(indexDialog.indexList, 1); break;
    default: return KEY_LEFT;
    }
    UpdateIndexScrollBar();
    return KEY_TAKEN;
}

void HandleTap(WindowHandle dialog, intptr_t lParam)
{
    int32_t result = HitTestIndexList(indexDialog.indexList, LowWord(static_cast<uintptr_t>(lParam)),
                                      HighWord(static_cast<uintptr_t>(lParam)));
    if (result > 0) {
        indexDialog.chosenArticle = static_cast<uint16_t>(result);
        EndDialog(dialog, IDOK_COMMAND);
    } else if (result < 0) {
        UpdateIndexScrollBar();
    }
}

intptr_t HandleScroll(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    int delta = IndexScrollDelta(wParam);
    if (delta != 0) {
        ScrollIndexList(indexDialog.indexList, delta);
    }
    DefWindowProc(dialog, message, wParam, lParam);
    if (delta != 0) {
        UpdateIndexScrollBar();
    }
    return MESSAGE_TAKEN;
}

// Line steps as the arrow keys take them.
void HandleWheel(uintptr_t wParam)
{
    int lines = WheelScrollLines(wParam);
    if (lines == 0) {
        return;
    }
    ScrollIndexList(indexDialog.indexList, lines);
    UpdateIndexScrollBar();
}

intptr_t HandleCommand(WindowHandle dialog, uintptr_t wParam)
{
    switch (CommandId(wParam)) {
    case IDOK_COMMAND: EndDialog(dialog, IDOK_COMMAND); return MESSAGE_TAKEN;
    case IDCANCEL_COMMAND:
        indexDialog.chosenArticle = 0;
        EndDialog(dialog, IDCANCEL_COMMAND);
        return MESSAGE_TAKEN;
    default: return 0;
    }
}

void HandleDestroy(WindowHandle dialog)
{
    if (indexDialog.dialogDc != nullptr) {
        ReleaseDC(dialog, indexDialog.dialogDc);
        indexDialog.dialogDc = nullptr;
    }
    ReleaseIndexList(indexDialog.indexList);
    indexDialog.indexList = nullptr;
}

} // namespace

int IndexScrollDelta(uintptr_t wParam)
{
    const IndexList* list = indexDialog.indexList;
    if (list == nullptr) {
        return 0;
    }
    return ScrollBarLines(wParam, {list->topLine, -list->linesDrawn, list->linesDrawn});
}

void UpdateIndexScrollBar()
{
    const IndexList* list = indexDialog.indexList;
    if (list == nullptr || indexDialog.dialogWindow == nullptr) {
        return;
    }
    ScrollInfo info{SIF_RANGE | SIF_POS, 0, list->lastTopLine, 0, list->topLine, 0};
    SetVerticalScrollInfo(indexDialog.dialogWindow, info, true);
}

intptr_t IndexDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case MSG_INIT_DIALOG: HandleStart(dialog); return 0;
    case MSG_SIZE: HandleSize(dialog); return 0;
    case MSG_PAINT: PaintIndexList(indexDialog.indexList, true); return 0;
    case MSG_KEY_DOWN: return HandleKey(static_cast<unsigned>(wParam));
    case MSG_LBUTTON_DOWN: HandleTap(dialog, lParam); return 0;
    case MSG_MOUSE_WHEEL: HandleWheel(wParam); return 0;
    case MSG_VSCROLL: return HandleScroll(dialog, message, wParam, lParam);
    case MSG_COMMAND: return HandleCommand(dialog, wParam);
    case MSG_DESTROY: HandleDestroy(dialog); return 0;
    default: return 0;
    }
}

uint16_t RunIndexDialog(ModuleHandle instance, WindowHandle owner, uint16_t current, const FontSettings* fontSettings)
{
    // The dialog's state is one record: a request that arrives while the dialog runs (two starts
    // at once may each ask for the index) leaves the open dialog alone.
    if (indexDialogRunning) {
        return 0;
    }
    indexDialogRunning = true;
    indexDialog = IndexDialogState{};
    indexDialog.dialogFont = fontSettings;
    indexDialog.chosenArticle = current;
    DialogBoxParam(instance, INDEX_DIALOG_ID, owner, IndexDialogProc, 0);
    indexDialogRunning = false;
    return indexDialog.chosenArticle;
}

void ChooseArticle(WindowHandle window)
{
    uint16_t chosen = RunIndexDialog(appState.instance, appState.mainWindow, appState.currentArticle, &appState.font);
    if (chosen != 0 && chosen != appState.currentArticle) {
        GoToArticle(window, chosen);
    }
}
