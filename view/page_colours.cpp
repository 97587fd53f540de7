/*
 * Keeps night mode in one file-level flag and picks the page's colour set and the selection
 * colours from it.
 */
#include "view/page_colours.h"

namespace {

bool night = false;

} // namespace

void SetNightColours(bool on)
{
    night = on;
}

bool NightColoursOn()
{
    return night;
}

const PageColours& CurrentPageColours()
{
    return night ? NIGHT_COLOURS : DAY_COLOURS;
}

TextColours PageSelectionColours()
{
    return night ? NIGHT_SELECTION : TextColours{GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT)};
}
