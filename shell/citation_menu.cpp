/*
 * Maps the three citation commands to their CitationPlace through one table, used both to change
 * the setting and to redraw the check marks.
 */
#include "shell/citation_menu.h"

#include "resources/resource_ids.h"
#include "shell/check_marks.h"
#include "state/app_state.h"

namespace {

struct CitationItem {
    unsigned command;
    CitationPlace place;
};

constexpr CitationItem CITATION_ITEMS[] = {
    {CMD_CITATION_AFTER, CitationPlace::AFTER},
    {CMD_CITATION_BEFORE, CitationPlace::BEFORE},
    {CMD_CITATION_NONE, CitationPlace::NONE},
};

} // namespace

void ChooseCitation(unsigned command)
{
    for (const CitationItem& item : CITATION_ITEMS) {
        // A command missing from the table leaves the setting as it is, but the checks are still
        // refreshed.
        if (item.command == command) {
            appState.citation = item.place;
        }
    }
    UpdateCitationChecks();
}

void UpdateCitationChecks()
{
    MenuHandle popup = FindPopup(CMD_MENU_FILE);
    for (const CitationItem& item : CITATION_ITEMS) {
        // Each item is set explicitly, so only the one matching appState.citation ends up checked.
        SetMenuCheck(popup, CHECK_MODE_SET, item.command, item.place == appState.citation ? 1 : 0);
    }
}
