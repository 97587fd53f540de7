/*
 * Loads, saves, applies and toggles the night colours, and keeps the menu check and the page
 * margin in step with them. NightColoursOn is the state that saving, toggling and the check read
 * back, and ApplyNightMode sets both the page colours and the palette. ToggleNightMode flips the
 * state, then updates the check, the margin and the whole page, in that order.
 */
#include "shell/night_mode.h"

#include "platform/colour_scheme.h"
#include "platform/menu_bar.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/check_marks.h"
#include "shell/settings_store.h"
#include "state/app_state.h"
#include "view/article_view.h"
#include "view/page_colours.h"

namespace {

// What ReadProductDword answers for a value not stored.
constexpr int32_t NOT_STORED = -1;

} // namespace

void LoadNightMode()
{
    const int32_t stored = ReadProductDword(NIGHT_MODE_VALUE, NOT_STORED);
    // A NOT_STORED answer lets the desktop palette's darkness decide. Any stored non-zero value
    // means night.
    ApplyNightMode(stored == NOT_STORED ? DesktopPaletteIsDark() : stored != 0);
}

void SaveNightMode()
{
    WriteProductDword(NIGHT_MODE_VALUE, NightColoursOn() ? 1 : 0);
}

void ApplyNightMode(bool night)
{
    SetNightColours(night);
    SetNightPalette(night);
}

void ToggleNightMode(WindowHandle window)
{
    ApplyNightMode(!NightColoursOn());
    UpdateNightCheck();
    PaintPageMargin(window);
    RepaintView(window, PAINT_ALL);
}

void PaintPageMargin(WindowHandle window)
{
    const ArticleView* view = appState.view;
    if (view == nullptr || view->dc == nullptr || window == nullptr) {
        return;
    }
    // Four strips cover the margin: above and below the page across the full width, then left and
    // right of it between pageTop and pageBottom, so each corner is painted once. For a client 800
    // wide and a page with left 50 and width 700, the side strips are 0–50 and 750–800.
    const Rect client = GetClientRect(window);
    const ColorRef ground = CurrentPageColours().ground;
    const int pageRight = view->pageLeft + view->pageWidth;
    const int pageBottom = view->pageTop + view->pageHeight;
    const Rect strips[] = {
        {client.left, client.top, client.right, view->pageTop},
        {client.left, pageBottom, client.right, client.bottom},
        {client.left, view->pageTop, view->pageLeft, pageBottom},
        {pageRight, view->pageTop, client.right, pageBottom},
    };
    for (const Rect& strip : strips) {
        // Strips with no width or height are skipped, such as when the page is flush with a window
        // edge.
        if (strip.right > strip.left && strip.bottom > strip.top) {
            FillWithColour(view->dc, strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top, ground);
        }
    }
}

void UpdateNightCheck()
{
    if (appState.menuBar == nullptr) {
        return;
    }
    // The check item is found either as a sub-menu of the bottom bar or as the command bar's menu
    // at position 0.
    MenuHandle popup = appState.menuBarOnBottom != 0 ? MenuBarGetSubMenu(appState.menuBar, CMD_MENU_FILE)
                                                     : CommandBarGetMenu(appState.menuBar, 0);
    SetMenuCheck(popup, CHECK_MODE_SET, CMD_NIGHT, NightColoursOn() ? 1 : 0);
}
