/*
 * Tests of the search dialog through the fixture's scripted run: taps on the keyboard picture,
 * edit text and OK or Cancel commands. Each test then checks the edit, appState.searchString and
 * where the reader moved. Tap positions are worked out from the state's base units, the same way
 * the dialog places its picture, with keys numbered from 1 right to left and then down. The cases
 * cover the hit grid and its misses, and the last key under each letter mapping. They also cover
 * OK on empty, found and missing patterns, the edit's length limit, the edit's reading font, and
 * two dialogs open at once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/dialog.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "resources/keyboard_layout.h"
#include "search/search_dialog.h"
#include "search/search_engine.h"
#include "store/letter_code.h"
#include "tests/search/search_dialog_fixture.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/message_box_recorder.h"

namespace {

// The picture's origin in the client area, as the dialog takes it from the system's base units.
int PictureX(const SearchDialogState& state)
{
    // Integer arithmetic truncates: with baseUnitX 8 the left edge is 7 * 8 / 4 = 14, and with
    // baseUnitY 16 the top is 71 * 16 / 8 = 142.
    return 7 * state.baseUnitX / 4;
}
int PictureY(const SearchDialogState& state)
{
    return 71 * state.baseUnitY / 8;
}

// The middle of key `key` (1..27), in the dialog's client area.
int KeyX(const SearchDialogState& state, int key)
{
    // Columns are counted from the right, so key 1 takes the last column.
    int column = KEYBOARD_KEYS_PER_ROW - 1 - (key - 1) % KEYBOARD_KEYS_PER_ROW;
    return PictureX(state) + column * KEYBOARD_KEY_WIDTH + KEYBOARD_KEY_WIDTH / 2;
}
int KeyY(const SearchDialogState& state, int key)
{
    return PictureY(state) + (key - 1) / KEYBOARD_KEYS_PER_ROW * KEYBOARD_KEY_HEIGHT + KEYBOARD_KEY_HEIGHT / 2;
}

// A tap as the dialog hears of it.
intptr_t Tap(WindowHandle dialog, int x, int y)
{
    // x goes in the low word and y in the high word; 0 means the dialog took the tap as a key, 1 a
    // miss.
    return SendMessage(dialog, MSG_LBUTTON_DOWN, 0, MakeLong(static_cast<uint16_t>(x), static_cast<uint16_t>(y)));
}

char16_t Unicode(char letter)
{
    // The letter's offset from LETTER_CODE_FIRST is added to the Unicode mapping's base, so
    // LETTER_CODE_FIRST itself gives FONT_ASCII_BASE_UNICODE.
    return static_cast<char16_t>(FONT_ASCII_BASE_UNICODE + (letter - LETTER_CODE_FIRST));
}

class SearchDialogTest : public SearchDialogFixture {
protected:
    // A tap on key `key` of the open dialog, which must hit it.
    void TapKey(WindowHandle dialog, int key)
    {
        // ASSERT_EQ in a helper returns only from the helper, so a failed tap reports its key and
        // the caller's loop carries on.
        ASSERT_EQ(Tap(dialog, KeyX(state, key), KeyY(state, key)), 0) << "key " << key;
    }
};

TEST_F(SearchDialogTest, KeysTappedInOrderStandRightToLeft)
{
    Run([&](WindowHandle dialog) {
        ASSERT_EQ(PatternText(dialog), u"");
        for (int key : {1, 2, 3}) {
            TapKey(dialog, key);
        }
        const std::u16string expected{Unicode(KEYBOARD_LETTERS[2]), Unicode(KEYBOARD_LETTERS[1]),
                                      Unicode(KEYBOARD_LETTERS[0])};
        // Keys 1, 2, 3 carry letters 0, 1, 2, but each new letter goes in at the left end, where
        // the caret stays, so the edit reads them reversed.
        EXPECT_EQ(PatternText(dialog), expected);
        EXPECT_EQ(PatternSelection(dialog), std::make_pair(0, 0)) << "the caret at the left end";
    });
}

TEST_F(SearchDialogTest, TapsOnTheKeyGrid)
{
    struct Case {
        const char* where;
        int dx; // from the picture's top-left corner
        int dy;
        intptr_t result;
        std::u16string inserted;
    };
    // A hit returns 0 and inserts one character; a miss returns 1 and inserts nothing. dx 152
    // still hits the top-right key while 153 is the border. dy 94 still hits the space bar while
    // 95 is below it. Row 3's columns 1 and 7 miss on either side of the space bar.
    const Case cases[] = {
        {"top-right key", 152, 0, 0, {Unicode('a')}},
        {"top-left key", 0, 24, 0, {Unicode(KEYBOARD_LETTERS[8])}},
        {"second row", 17 * 8, 25, 0, {Unicode(KEYBOARD_LETTERS[9])}},
        {"last letter key", 0, 74, 0, {Unicode(KEYBOARD_LETTERS[26])}},
        {"space bar, left end", 34, 75, 0, u" "},
        {"space bar, right end", 118, 94, 0, u" "},
        {"row 3, column 1", 33, 80, 1, u""},
        {"row 3, column 7", 119, 80, 1, u""},
        {"right border line", 153, 10, 1, u""},
        {"below the picture", 60, 95, 1, u""},
        {"left of the picture", -1, 10, 1, u""},
        {"above the picture", 60, -1, 1, u""},
    };
    Run([&](WindowHandle dialog) {
        for (const Case& c : cases) {
            // The edit is emptied before each case so PatternText shows only that tap's letter.
            SetDlgItemText(dialog, PATTERN_EDIT_ID, u"");
            // KeyboardTap is called directly with client coordinates, without a mouse message.
            EXPECT_EQ(KeyboardTap(dialog, PictureX(state) + c.dx, PictureY(state) + c.dy), c.result) << c.where;
            EXPECT_EQ(PatternText(dialog), c.inserted) << c.where;
        }
    });
}

TEST_F(SearchDialogTest, TheLastKeyFollowsTheLetterMapping)
{
    struct Case {
        int32_t base;
        char16_t inserted;
    };
    // The same last key inserts a different character under each letter mapping.
    for (Case c : {Case{FONT_ASCII_BASE_UNICODE, u'\u05EA'}, Case{FONT_ASCII_BASE_8BIT, u'\u00FA'},
                   Case{FONT_ASCII_BASE_LATIN, u'{'}}) {
        appState.font.fontAsciiBase = c.base;
        Run([&](WindowHandle dialog) {
            InsertKeyLetter(dialog, KEYBOARD_KEY_COUNT);
            EXPECT_EQ(PatternText(dialog), std::u16string(1, c.inserted)) << c.base;
            // Key numbers past KEYBOARD_KEY_COUNT or below 1 insert nothing, so the text keeps its
            // one letter.
            InsertKeyLetter(dialog, KEYBOARD_KEY_COUNT + 1);
            InsertKeyLetter(dialog, -1);
            EXPECT_EQ(PatternText(dialog).size(), 1u) << "no such keys";
        });
    }
}

TEST_F(SearchDialogTest, OkWithAnEmptyPatternClosesAndSearchesNothing)
{
    MessageBoxRecorder boxes;
    SetSearchPattern(u"\u05D0");
    intptr_t result = Run([&](WindowHandle dialog) {
        // The stored pattern was alef; OK on an empty edit clears it and shows no box.
        SetDlgItemText(dialog, PATTERN_EDIT_ID, u"");
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDOK_COMMAND);
    EXPECT_EQ(appState.searchString[0], 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(FindNext(&window), 0) << "the next search again does nothing";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SearchDialogTest, OkFindsTheTappedWordAndCloses)
{
    MessageBoxRecorder boxes;
    // כעץ, only in Psalm 1, tapped in reading order.
    intptr_t result = Run([&](WindowHandle dialog) {
        for (char letter : {'l', 's', 'v'}) {
            TapKey(dialog, KeyOf(letter));
        }
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDOK_COMMAND);
    EXPECT_TRUE(boxes.shown().empty());
    // Tapped in reading order "lsv", the pattern is stored reversed, in display order.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(appState.searchString)), "vsl") << "display order";
    EXPECT_EQ(appState.currentArticle, 1);
    // The view's selection spans the three matched letters.
    EXPECT_EQ(appState.view->selEnd - appState.view->selStart, 3);
}

TEST_F(SearchDialogTest, NotFoundKeepsTheDialogOpenWithTheWholeTextSelected)
{
    MessageBoxRecorder boxes;
    intptr_t result = Run([&](WindowHandle dialog) {
        SetDlgItemText(dialog, PATTERN_EDIT_ID, u"\u05D0?");
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, u"Not Found!");
        EXPECT_EQ(boxes.shown()[0].owner, dialog);
        // After "Not Found!" the whole two-unit text is selected, so the next tap replaces it.
        EXPECT_EQ(PatternSelection(dialog), std::make_pair(0, 2));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(appState.searchString)), "a?") << "stored all the same";
        TapKey(dialog, 2);
        EXPECT_EQ(PatternText(dialog), std::u16string(1, Unicode('b'))) << "the tap replaced the old pattern";
        SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDCANCEL_COMMAND);
    EXPECT_EQ(appState.currentArticle, PSALM);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(appState.searchString)), "a?") << "Cancel stores nothing";
}

TEST_F(SearchDialogTest, ThePatternEditHoldsAtMostThirtyThreeCharacters)
{
    MessageBoxRecorder boxes;
    Run([&](WindowHandle dialog) {
        // Taps cycle through keys 1 to KEYBOARD_KEY_COUNT, four more times than the limit allows.
        for (int tap = 0; tap < SEARCH_PATTERN_LIMIT + 4; ++tap) {
            TapKey(dialog, 1 + tap % KEYBOARD_KEY_COUNT);
        }
        EXPECT_EQ(PatternText(dialog).size(), static_cast<size_t>(SEARCH_PATTERN_LIMIT));
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
        // OK leaves the dialog open when nothing is found, so Cancel follows to end the run either
        // way.
        SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
    });
    // What OK stored is exactly the SEARCH_PATTERN_LIMIT letters the edit kept.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(appState.searchString)), static_cast<size_t>(SEARCH_PATTERN_LIMIT));
}

TEST_F(SearchDialogTest, ShowsTheStoredPatternAsStoredInTheReadingFont)
{
    const char16_t face[] = u"Test Face";
    // sizeof face includes the terminator, so the face name ends where it should.
    std::memcpy(appState.view->fonts.fontSettings.faceName, face, sizeof face);
    appState.view->fonts.fontSettings.fontSize = 22;
    // The page's reversal is turned on to show that the edit's text is not reversed by it.
    appState.flags |= REVERSE_FLAG;
    // כעץ in display order, as OK stored it.
    SetSearchPattern(u"\u05E5\u05E2\u05DB");
    MessageBoxRecorder boxes;
    intptr_t result = Run([&](WindowHandle dialog) {
        EXPECT_EQ(PatternText(dialog), u"\u05E5\u05E2\u05DB") << "not turned round by the page's reversal";
        FontHandle font = GetItemFont(GetDlgItem(dialog, PATTERN_EDIT_ID));
        ASSERT_NE(font, nullptr);
        // The edit's font is the dialog's own editFont, built from the view's face name and size.
        EXPECT_EQ(font, state.editFont);
        EXPECT_EQ(font->logFont.height, 22);
        EXPECT_EQ(std::u16string(font->logFont.faceName), face);
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDOK_COMMAND) << "OK on the pattern as shown finds it again";
    EXPECT_EQ(appState.currentArticle, 1);
    EXPECT_EQ(state.editFont, nullptr) << "deleted with the dialog";
}

// A second dialog over the first has an edit font and base units of its own; its end deletes
// only its own font.
TEST_F(SearchDialogTest, TwoDialogsKeepTheirOwnState)
{
    MessageBoxRecorder boxes;
    Run([&](WindowHandle outer) {
        const FontHandle outerFont = state.editFont;
        ASSERT_NE(outerFont, nullptr);
        // The inner dialog gets its own record and is owned by the outer dialog's window.
        SearchDialogState inner{};
        RunScriptedDialog(SEARCH_DIALOG_ID, outer, SearchDialogProc, reinterpret_cast<intptr_t>(&inner),
                          [&](WindowHandle dialog) {
                              EXPECT_NE(inner.editFont, nullptr);
                              EXPECT_NE(inner.editFont, outerFont);
                              // Both records take their base units from the same system, so they
                              // agree.
                              EXPECT_EQ(inner.baseUnitX, state.baseUnitX);
                              SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
                          });
        EXPECT_EQ(inner.editFont, nullptr);
        EXPECT_EQ(state.editFont, outerFont);
        EXPECT_EQ(GetItemFont(GetDlgItem(outer, PATTERN_EDIT_ID)), outerFont);
        // After the inner dialog ends, the outer dialog's keyboard still inserts letters.
        TapKey(outer, 1);
        EXPECT_EQ(PatternText(outer), std::u16string(1, Unicode('a'))) << "the first dialog's keys still answer";
    });
    EXPECT_EQ(state.editFont, nullptr);
}

} // namespace
