/*
 * Draws the search dialog's keyboard bitmap while compiling, as rows of palette-index characters.
 * DrawKeyboard starts from a blank '0' ground and rules the key grid in '1' ink. It then stamps
 * each key's letter, copied from GLYPH_STRIPS, and draws the space bar with its mark. RowsOf turns
 * the finished Picture into the row pointers published as KEYBOARD_PICTURE_ROWS, each a
 * NUL-terminated string KEYBOARD_PICTURE_WIDTH characters long.
 */
#include "resources/keyboard_picture.h"

namespace {

// INK and GROUND are written into the picture as indices into KEYBOARD_PALETTE: '1' black and '0'
// white. GLYPH_INK is only ever read from the strips.
constexpr char INK = '1';
constexpr char GROUND = '0';
constexpr char GLYPH_INK = '#';

// The letters in letter-code order, nine to a strip: 7 x 14 pixels each (two rows for the
// ascender of lamed, nine for the body, three for the descenders), separated by '|'.
constexpr int GLYPH_WIDTH = 7;
constexpr int GLYPH_HEIGHT = 14;
constexpr int GLYPHS_PER_STRIP = 9;
// A glyph plus its '|' separator, so glyph i of a strip starts at column i * 8; the fourth glyph
// starts at 24.
constexpr int GLYPH_STRIDE = GLYPH_WIDTH + 1;
// Three strips of nine hold the 27 letter codes, indexed by a letter's offset from
// KEYBOARD_LETTERS[0].
constexpr const char* GLYPH_STRIPS[][GLYPH_HEIGHT] = {
    {
        // א ב ג ד ה ו ז ח ט
        ".......|.......|.......|.......|.......|.......|.......|.......|.......",
        ".......|.......|.......|.......|.......|.......|.......|.......|.......",
        "#....#.|######.|####...|#######|#######|.###...|.#####.|#######|#...##.",
        ".#...#.|.....#.|...#...|....#..|......#|...#...|...#...|#.....#|#..#..#",
        "..#..#.|.....#.|...#...|....#..|......#|...#...|...#...|#.....#|#..#..#",
        "...##..|.....#.|...#...|....#..|#.....#|...#...|...#...|#.....#|#.....#",
        "..###..|.....#.|...#...|....#..|#.....#|...#...|...#...|#.....#|#.....#",
        ".#...#.|.....#.|...##..|....#..|#.....#|...#...|...#...|#.....#|#.....#",
        ".#....#|.....#.|..#.#..|....#..|#.....#|...#...|...#...|#.....#|#.....#",
        ".#....#|.....#.|.#..#..|....#..|#.....#|...#...|...#...|#.....#|#.....#",
        "##....#|#######|#...#..|....#..|#.....#|...#...|...#...|#.....#|.#####.",
        ".......|.......|.......|.......|.......|.......|.......|.......|.......",
        ".......|.......|.......|.......|.......|.......|.......|.......|.......",
        ".......|.......|.......|.......|.......|.......|.......|.......|.......",
    },
    {
        // י ך כ ל ם מ ן נ ס
        ".......|.......|.......|#......|.......|.......|.......|.......|.......",
        ".......|.......|.......|#......|.......|.......|.......|.......|.......",
        ".###...|######.|######.|#......|######.|#.####.|.###...|.###...|######.",
        "...#...|.....#.|......#|#######|#.....#|.#....#|...#...|...#...|#.....#",
        "...#...|.....#.|......#|......#|#.....#|#.....#|...#...|...#...|#.....#",
        "..#....|.....#.|......#|......#|#.....#|#.....#|...#...|...#...|#.....#",
        ".......|.....#.|......#|......#|#.....#|#.....#|...#...|...#...|#.....#",
        ".......|.....#.|......#|.....#.|#.....#|#.....#|...#...|...#...|#.....#",
        ".......|.....#.|......#|....#..|#.....#|#.....#|...#...|...#...|#.....#",
        ".......|.....#.|......#|...#...|#.....#|#.....#|...#...|...#...|.#...#.",
        ".......|.....#.|######.|..#....|#######|#..####|...#...|#####..|..###..",
        ".......|.....#.|.......|.......|.......|.......|...#...|.......|.......",
        ".......|.....#.|.......|.......|.......|.......|...#...|.......|.......",
        ".......|.....#.|.......|.......|.......|.......|...#...|.......|.......",
    },
    {
        // ע ף פ ץ צ ק ר ש ת
        ".......|.......|.......|.......|.......|.......|.......|.......|.......",
        ".......|.......|.......|.......|.......|.......|.......|.......|.......",
        "#....#.|######.|######.|#....#.|#....#.|#######|######.|#..#..#|######.",
        "#....#.|#.....#|......#|.#...#.|.#...#.|......#|......#|#..#..#|.#....#",
        ".#...#.|#.#...#|###...#|..#..#.|..#..#.|......#|......#|#..#..#|.#....#",
        ".#...#.|###...#|#.#...#|...##..|...#.#.|#.....#|......#|#..#..#|.#....#",
        "..#..#.|......#|......#|...#...|....#..|#.....#|......#|#..#..#|.#....#",
        "..#.#..|......#|......#|...#...|.....#.|#.....#|......#|#..#..#|.#....#",
        "...##..|......#|......#|...#...|......#|#....#.|......#|#..#.#.|.#....#",
        "...#...|......#|......#|...#...|.......|#......|......#|#...#..|.#....#",
        "#####..|......#|#######|...#...|#######|#......|......#|#####..|##....#",
        ".......|......#|.......|...#...|.......|#......|.......|.......|.......",
        ".......|......#|.......|...#...|.......|#......|.......|.......|.......",
        ".......|......#|.......|...#...|.......|#......|.......|.......|.......",
    },
};

// Where a glyph stands inside its key.
constexpr int GLYPH_LEFT = 5;
// A key spans 17 x 25 pixels between grid lines, so the glyph covers key columns 5..11 and rows
// 6..19.
constexpr int GLYPH_TOP = 6;

// The space bar's edges and the mark drawn on it.
constexpr int SPACE_BAR_TOP = KEYBOARD_LETTER_ROWS * KEYBOARD_KEY_HEIGHT;
// 2 * 17 = 34 and 7 * 17 = 119, the grid lines to the left of column 2 and to the right of column
// 6.
constexpr int SPACE_BAR_LEFT = KEYBOARD_SPACE_BAR_FIRST_COLUMN * KEYBOARD_KEY_WIDTH;
constexpr int SPACE_BAR_RIGHT = (KEYBOARD_SPACE_BAR_LAST_COLUMN + 1) * KEYBOARD_KEY_WIDTH;
constexpr int SPACE_BAR_BOTTOM = KEYBOARD_PICTURE_HEIGHT - 1;
// The mark runs along row 88 from x 58 to 95, with ticks rising 4 rows to row 84 at both ends.
constexpr int SPACE_MARK_INSET = 24;
constexpr int SPACE_MARK_LINE = 88;
constexpr int SPACE_MARK_TICK = 4;

struct Picture {
    // One extra char per row holds the terminating NUL, so each row can be handed out as a C
    // string.
    char rows[KEYBOARD_PICTURE_HEIGHT][KEYBOARD_PICTURE_WIDTH + 1];

    constexpr void Dot(int x, int y) { rows[y][x] = INK; }
    // Both ends are inclusive: Across(0, 153, y) inks 154 pixels, the picture's whole width.
    constexpr void Across(int left, int right, int y)
    {
        for (int x = left; x <= right; ++x) {
            Dot(x, y);
        }
    }
    constexpr void Down(int x, int top, int bottom)
    {
        for (int y = top; y <= bottom; ++y) {
            Dot(x, y);
        }
    }
};

// Only '#' pixels are copied and the rest are left alone, so a glyph never erases ink already
// drawn.
constexpr void DrawGlyph(Picture& picture, char letter, int left, int top)
{
    // The letter must lie within KEYBOARD_LETTERS' range. For example, 'k' has offset 10, which
    // gives strip 1 and column 8.
    const int index = letter - KEYBOARD_LETTERS[0];
    const char* const* strip = GLYPH_STRIPS[index / GLYPHS_PER_STRIP];
    const int column = (index % GLYPHS_PER_STRIP) * GLYPH_STRIDE;
    for (int y = 0; y < GLYPH_HEIGHT; ++y) {
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            if (strip[y][column + x] == GLYPH_INK) {
                picture.Dot(left + x, top + y);
            }
        }
    }
}

constexpr Picture DrawKeyboard()
{
    // The value-initialisation lets the constexpr evaluation read every element; the loop below
    // then sets the ground and each row's NUL.
    Picture picture{};
    for (auto& row : picture.rows) {
        for (int x = 0; x < KEYBOARD_PICTURE_WIDTH; ++x) {
            row[x] = GROUND;
        }
        row[KEYBOARD_PICTURE_WIDTH] = 0;
    }
    // Four lines at y 0, 25, 50 and 75: the tops of the three letter rows and the bottom of the
    // last, which is also the space bar's top.
    for (int row = 0; row <= KEYBOARD_LETTER_ROWS; ++row) {
        picture.Across(0, KEYBOARD_KEYS_WIDTH, row * KEYBOARD_KEY_HEIGHT);
    }
    // Ten lines at x 0, 17, ..., 153, ending at the space bar's top.
    for (int column = 0; column <= KEYBOARD_KEYS_PER_ROW; ++column) {
        picture.Down(column * KEYBOARD_KEY_WIDTH, 0, SPACE_BAR_TOP);
    }
    // Key k stands in row (k - 1) / 9, its column counted from the right.
    for (int key = 1; key <= KEYBOARD_KEY_COUNT; ++key) {
        // Key 1 lands in row 0, column 8, and is drawn at (141, 6). Key 10 starts row 1 at the
        // right. Key 27 ends at column 0 of row 2.
        int row = (key - 1) / KEYBOARD_KEYS_PER_ROW;
        int column = KEYBOARD_KEYS_PER_ROW - 1 - (key - 1) % KEYBOARD_KEYS_PER_ROW;
        DrawGlyph(picture, KEYBOARD_LETTERS[key - 1], column * KEYBOARD_KEY_WIDTH + GLYPH_LEFT,
                  row * KEYBOARD_KEY_HEIGHT + GLYPH_TOP);
    }
    // The space bar gets only sides and a bottom; its top is the grid's last horizontal line.
    picture.Down(SPACE_BAR_LEFT, SPACE_BAR_TOP, SPACE_BAR_BOTTOM);
    picture.Down(SPACE_BAR_RIGHT, SPACE_BAR_TOP, SPACE_BAR_BOTTOM);
    picture.Across(SPACE_BAR_LEFT, SPACE_BAR_RIGHT, SPACE_BAR_BOTTOM);
    const int markLeft = SPACE_BAR_LEFT + SPACE_MARK_INSET;
    const int markRight = SPACE_BAR_RIGHT - SPACE_MARK_INSET;
    picture.Across(markLeft, markRight, SPACE_MARK_LINE);
    picture.Down(markLeft, SPACE_MARK_LINE - SPACE_MARK_TICK, SPACE_MARK_LINE);
    picture.Down(markRight, SPACE_MARK_LINE - SPACE_MARK_TICK, SPACE_MARK_LINE);
    return picture;
}

// Evaluated while compiling into an object of static storage duration, so the row pointers taken
// from it stay valid for the whole run.
constexpr Picture KEYBOARD = DrawKeyboard();

// The returned pointers aim into the picture passed in. They only stay valid as long as that
// picture lives, as KEYBOARD does.
constexpr std::array<const char*, KEYBOARD_PICTURE_HEIGHT> RowsOf(const Picture& picture)
{
    std::array<const char*, KEYBOARD_PICTURE_HEIGHT> rows{};
    for (int y = 0; y < KEYBOARD_PICTURE_HEIGHT; ++y) {
        rows[y] = picture.rows[y];
    }
    return rows;
}

} // namespace

constexpr std::array<const char*, KEYBOARD_PICTURE_HEIGHT> KEYBOARD_PICTURE_ROWS = RowsOf(KEYBOARD);
