/*
 * Runs the About box. On MSG_INIT_DIALOG, PrepareLinkButton builds a bold underlined font from the
 * link button's own font, fits the button to its text and hands the font to the state.
 * DrawLinkButton paints the owner-drawn link, and a click on it opens the home page without
 * closing the box. The font is deleted either on OK or Cancel or on MSG_DESTROY.
 */
#include "shell/about_dialog.h"

#include <algorithm>

#include "platform/device_context.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/web_links.h"
#include "state/app_state.h"

namespace {

constexpr int LINK_TEXT_CAPACITY = 100;
constexpr int32_t LINK_POINT_SIZE = 10;
constexpr int32_t POINTS_PER_INCH = 72;
constexpr int32_t LINK_WEIGHT = 800;
constexpr std::u16string_view LINK_FALLBACK_FACE = u"Tahoma";
constexpr ColorRef LINK_TEXT_COLOR = 0x00FF0000; // blue
constexpr ColorRef LINK_BACKGROUND_COLOR = 0x00FFFFFF;

// Clearing the handle after deleting it lets both the OK/Cancel path and MSG_DESTROY call this, so
// the second call does nothing.
void DeleteLinkFont(AboutDialogState& state)
{
    if (state.linkFont != nullptr) {
        DeleteObject(state.linkFont);
        state.linkFont = nullptr;
    }
}

// Fits the button around its text drawn in `font`, keeping its place.
void FitLinkButton(WindowHandle dialog, WindowHandle button, DeviceContextHandle dc, FontHandle font)
{
    // The font is selected into the DC so that GetTextExtentPoint measures the text in it.
    SelectObject(dc, font);
    char16_t text[LINK_TEXT_CAPACITY];
    int length = GetDlgItemText(dialog, HOME_LINK_ID, text, LINK_TEXT_CAPACITY);
    SetItemFont(button, font, true);
    Size extent{};
    GetTextExtentPoint(dc, text, length, &extent);
    Rect place = GetWindowRect(button);
    // The new size is the text extent plus one system edge on each side.
    MoveWindow(button, place.left, place.top, extent.cx + 2 * GetSystemMetrics(SM_CXEDGE),
               extent.cy + 2 * GetSystemMetrics(SM_CYEDGE), true);
    ShowWindow(button, SW_SHOW);
}

} // namespace

FontHandle PrepareLinkButton(WindowHandle dialog)
{
    WindowHandle button = GetDlgItem(dialog, HOME_LINK_ID);
    // Without the button there is no DC, so the font is still made but the fitting is skipped.
    DeviceContextHandle dc = button != nullptr ? GetDC(button) : nullptr;
    LogFont description{};
    FontHandle current = button != nullptr ? GetItemFont(button) : nullptr;
    if (current != nullptr) {
        // Starting from the button's own font carries its face and height over.
        description = current->logFont;
    }
    description.underline = 1;
    if (description.faceName[0] == 0) {
        std::copy(LINK_FALLBACK_FACE.begin(), LINK_FALLBACK_FACE.end(), description.faceName);
    }
    if (description.height == 0 && dc != nullptr) {
        // A negative height asks for the character height. At 96 pixels per inch this is -10*96/72
        // = -13, since the integer division drops the fraction.
        description.height = -LINK_POINT_SIZE * GetDeviceCaps(dc, LOGPIXELSY) / POINTS_PER_INCH;
    }
    description.weight = LINK_WEIGHT;
    FontHandle font = CreateFontIndirect(&description);
    if (font != nullptr && dc != nullptr) {
        FitLinkButton(dialog, button, dc, font);
    }
    if (dc != nullptr) {
        // The DC is released on every path that got one.
        ReleaseDC(button, dc);
    }
    return font;
}

void DrawLinkButton(WindowHandle dialog, int controlId, const DrawItem* drawRecord)
{
    char16_t text[LINK_TEXT_CAPACITY];
    GetDlgItemText(dialog, controlId, text, LINK_TEXT_CAPACITY);
    DeviceContextHandle dc = drawRecord->dc;
    SetTextColor(dc, LINK_TEXT_COLOR);
    SetBkColor(dc, LINK_BACKGROUND_COLOR);
    // The whole item is filled with the background first, then the text goes on top at the edge.
    Rect item = drawRecord->itemRect;
    FillRect(dc, &item, GetStockObject(WHITE_BRUSH));
    // The text starts half an edge in from the left and spans the item's full height.
    Rect textPlace{GetSystemMetrics(SM_CXEDGE) / 2, 0, item.right, item.bottom};
    // A length of -1 takes the text up to its NUL; DT_NOPREFIX shows any "&" as it is.
    DrawText(dc, text, -1, &textPlace, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

void RunAboutDialog(WindowHandle owner)
{
    AboutDialogState state{};
    DialogBoxParam(appState.instance, ABOUT_DIALOG_ID, owner, AboutDialogProc, reinterpret_cast<intptr_t>(&state));
}

intptr_t AboutDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    auto* record = DialogState<AboutDialogState>(dialog, message, lParam);
    if (record == nullptr) {
        return 0;
    }
    AboutDialogState& state = *record;
    switch (message) {
    case MSG_INIT_DIALOG: state.linkFont = PrepareLinkButton(dialog); return 0;
    case MSG_DRAW_ITEM:
        DrawLinkButton(dialog, static_cast<int>(wParam), reinterpret_cast<const DrawItem*>(lParam));
        return 0;
    case MSG_COMMAND: {
        int command = CommandId(wParam);
        if (command == IDOK_COMMAND || command == IDCANCEL_COMMAND) {
            EndDialog(dialog, command);
            DeleteLinkFont(state);
            return 1;
        }
        if (command == HOME_LINK_ID) {
            // The link's own command opens the page and leaves the box open.
            OpenHomePage(GetDlgItem(dialog, HOME_LINK_ID));
        }
        return 0;
    }
    case MSG_DESTROY:
        // A loop ended from outside (the reader closing) skips OK and Cancel.
        DeleteLinkFont(state);
        return 0;
    default: return 0;
    }
}
