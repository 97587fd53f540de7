#pragma once

// The search dialog's picture of a Hebrew keyboard: three rows of nine letter keys above a
// space bar. Keys are numbered from the top-right key, 1, right to left and top row first; the
// space bar is key 0. Pixels count from the picture's top-left corner.

constexpr int KEYBOARD_KEY_COUNT = 27;

// The letter-code byte of key k (1..27) is KEYBOARD_LETTERS[k - 1]: the alphabet with each
// final form after its regular form.
constexpr char KEYBOARD_LETTERS[KEYBOARD_KEY_COUNT + 1] = "abcdefghijlkmonqprsutwvxyz{";

constexpr int KEYBOARD_PICTURE_WIDTH = 154;
constexpr int KEYBOARD_PICTURE_HEIGHT = 95;
constexpr int KEYBOARD_KEY_WIDTH = 17;
constexpr int KEYBOARD_KEY_HEIGHT = 25;
constexpr int KEYBOARD_KEYS_PER_ROW = 9;
constexpr int KEYBOARD_LETTER_ROWS = 3;
// The letter keys end at the picture's right border line, which belongs to none of them.
constexpr int KEYBOARD_KEYS_WIDTH = KEYBOARD_KEYS_PER_ROW * KEYBOARD_KEY_WIDTH;
constexpr int KEYBOARD_SPACE_BAR_FIRST_COLUMN = 2;
constexpr int KEYBOARD_SPACE_BAR_LAST_COLUMN = 6;
constexpr int KEYBOARD_SPACE_KEY = 0;
