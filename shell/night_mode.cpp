#include "shell/night_mode.h"

#include "platform/colour_scheme.h"
#include "platform/menu_bar.h"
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
    RepaintView(window, PAINT_ALL);
}

void UpdateNightCheck()
{
    if (appState.menuBar == nullptr) {
        return;
    }
    MenuHandle popup = appState.menuBarOnBottom != 0 ? MenuBarGetSubMenu(appState.menuBar, CMD_MENU_FILE)
                                                     : CommandBarGetMenu(appState.menuBar, 0);
    SetMenuCheck(popup, CHECK_MODE_SET, CMD_NIGHT, NightColoursOn() ? 1 : 0);
}
