/*
 * Runs the Go To dialog and converts places to and from the verse numbers sent between starts.
 * ConfirmPlace parses the edit's text with ParsePlace, then either shows the error or ends the
 * dialog and moves the main window there. PlaceOfVerseNumbers checks incoming numbers against the
 * chapter before GoToVerseNumbers moves.
 */
#include "shell/go_to_dialog.h"

#include <string>

#include "index/go_to_place.h"
#include "platform/dialog.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"
#include "store/places.h"

namespace {

constexpr intptr_t FOCUS_TO_DEFAULT = 1;
constexpr intptr_t MESSAGE_HANDLED = 1;
constexpr intptr_t MESSAGE_NOT_HANDLED = 0;
// Longer than any place with its book written out in full.
constexpr int PLACE_TEXT_CAPACITY = 64;

void ConfirmPlace(WindowHandle dialog)
{
    char16_t typed[PLACE_TEXT_CAPACITY] = {};
    GetDlgItemText(dialog, PLACE_EDIT_ID, typed, PLACE_TEXT_CAPACITY);
    Place place{};
    std::u16string error;
    if (!ParsePlace(typed, &place, &error)) {
        SetDlgItemText(dialog, PLACE_ERROR_ID, error);
        return;
    }
    EndDialog(dialog, IDOK_COMMAND);
    GoToPlace(appState.mainWindow, place);
}

} // namespace

intptr_t RunGoToDialog(WindowHandle owner)
{
    return DialogBoxParam(appState.instance, GO_TO_DIALOG_ID, owner, GoToDialogProc, 0);
}

intptr_t GoToDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t)
{
    switch (message) {
    case MSG_INIT_DIALOG:
        // One less than the buffer, so that the typed text fits with its terminator.
        EditSetLimit(dialog, PLACE_EDIT_ID, PLACE_TEXT_CAPACITY - 1);
        return FOCUS_TO_DEFAULT;
    case MSG_COMMAND:
        switch (LowWord(wParam)) {
        case IDOK_COMMAND: ConfirmPlace(dialog); return MESSAGE_HANDLED;
        case IDCANCEL_COMMAND: EndDialog(dialog, IDCANCEL_COMMAND); return MESSAGE_HANDLED;
        default: return MESSAGE_NOT_HANDLED;
        }
    default:
        return MESSAGE_NOT_HANDLED;
    }
}

VerseNumbers VerseNumbersOfPlace(const Place& place)
{
    // The verses are narrowed to uint8_t for the trip.
    return {PlaceArticle(place), static_cast<uint8_t>(place.firstVerse), static_cast<uint8_t>(place.lastVerse)};
}

bool PlaceOfVerseNumbers(VerseNumbers numbers, Place* place)
{
    Place chapter{};
    if (!ChapterOfArticle(numbers.article, &chapter)) {
        return false;
    }
    // Both verses at 0 name the whole chapter. Otherwise the numbers need 1 <= first <= last <=
    // the chapter's verse count: in a chapter of 22 verses, (3, 5) passes, while (0, 5), (5, 3)
    // and (3, 30) return false.
    const bool wholeChapter = numbers.firstVerse == 0 && numbers.lastVerse == 0;
    if (!wholeChapter && (numbers.firstVerse == 0 || numbers.lastVerse < numbers.firstVerse ||
                          numbers.lastVerse > ArticleVerseCount(numbers.article))) {
        return false;
    }
    // The chapter's place from ChapterOfArticle takes the checked verses; *place is written only
    // on success.
    chapter.firstVerse = numbers.firstVerse;
    chapter.lastVerse = numbers.lastVerse;
    *place = chapter;
    return true;
}

void GoToVerseNumbers(WindowHandle window, VerseNumbers numbers)
{
    Place place{};
    if (PlaceOfVerseNumbers(numbers, &place)) {
        GoToPlace(window, place);
    }
}
