#include "platform/dialog.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/keyboard_layout.h"
#include "search/search_dialog.h"
#include "state/app_state.h"
#include "store/letter_code.h"

namespace {

// The picture's place in the template, in dialog units.
constexpr int PICTURE_X = 7;
constexpr int PICTURE_Y = 71;
constexpr int DIALOG_UNITS_PER_BASE_X = 4;
constexpr int DIALOG_UNITS_PER_BASE_Y = 8;

constexpr int KEY_MISSED = 1;
constexpr int KEY_HIT = 0;
constexpr char16_t SPACE = u' ';

} // namespace

int KeyboardTap(WindowHandle dialog, int x, int y)
{
    const auto* state = static_cast<const SearchDialogState*>(GetWindowData(dialog));
    if (state == nullptr) {
        return KEY_MISSED;
    }
    // The picture's origin comes from the system's base units, not from the dialog font's.
    const int originX = PICTURE_X * state->baseUnitX / DIALOG_UNITS_PER_BASE_X;
    const int originY = PICTURE_Y * state->baseUnitY / DIALOG_UNITS_PER_BASE_Y;
    const int dx = x - originX;
    const int dy = y - originY;
    if (dy < 0 || dx < 0 || dy >= KEYBOARD_PICTURE_HEIGHT || dx >= KEYBOARD_KEYS_WIDTH) {
        return KEY_MISSED;
    }
    const int row = dy / KEYBOARD_KEY_HEIGHT;
    const int column = dx / KEYBOARD_KEY_WIDTH;
    int key = KEYBOARD_SPACE_KEY;
    if (row < KEYBOARD_LETTER_ROWS) {
        key = (row + 1) * KEYBOARD_KEYS_PER_ROW - column;
    } else if (column < KEYBOARD_SPACE_BAR_FIRST_COLUMN || column > KEYBOARD_SPACE_BAR_LAST_COLUMN) {
        return KEY_MISSED;
    }
    InsertKeyLetter(dialog, key);
    return KEY_HIT;
}

void InsertKeyLetter(WindowHandle dialog, int key)
{
    if (GetDlgItem(dialog, PATTERN_EDIT_ID) == nullptr || key < KEYBOARD_SPACE_KEY || key > KEYBOARD_KEY_COUNT) {
        return;
    }
    // The code point LetterCodeToUnicode gives the letter, so the edit shows it in the reading font.
    const char16_t letter[] = {
        key == KEYBOARD_SPACE_KEY
            ? SPACE
            : static_cast<char16_t>(appState.font.fontAsciiBase + (KEYBOARD_LETTERS[key - 1] - LETTER_CODE_FIRST)),
        0};
    EditReplaceSelection(dialog, PATTERN_EDIT_ID, letter);
    int start = 0;
    EditGetSelection(dialog, PATTERN_EDIT_ID, &start, nullptr);
    // The caret goes back before the letter: the next one goes to its left, as Hebrew is written.
    EditSetSelection(dialog, PATTERN_EDIT_ID, start - 1, start - 1);
}
