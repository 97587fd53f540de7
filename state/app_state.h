#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/gdi_objects.h"
#include "platform/handles.h"

struct ArticleView;

// A face name everywhere it is kept: as long as a font description holds, its NUL included.
constexpr int FACE_NAME_CAPACITY = LF_FACESIZE;
constexpr int SEARCH_STRING_CAPACITY = 34;
// Find All's last patterns, newest first, each ended by a line feed, a 0 byte after them: room
// for ten of the longest.
constexpr int FIND_HISTORY_PATTERNS = 10;
constexpr int FIND_HISTORY_CAPACITY = FIND_HISTORY_PATTERNS * SEARCH_STRING_CAPACITY + 1;
constexpr int INDEX_ICON_COUNT = 3;

// The display font: one record in the application state and a copy in every view that draws.
struct FontSettings {
    char16_t faceName[FACE_NAME_CAPACITY]; // empty: no font chosen yet
    int32_t fontSize;                      // height for font creation; 0: none chosen
    int32_t fontAsciiBase;                 // code point of the letter code's first letter
};

// The letter mappings, values of FontSettings::fontAsciiBase: the code point the first letter of
// the letter code stands for. Unicode Hebrew, 8-bit Hebrew fonts, raw Latin letters.
constexpr int32_t FONT_ASCII_BASE_UNICODE = 1488;
constexpr int32_t FONT_ASCII_BASE_8BIT = 224;
constexpr int32_t FONT_ASCII_BASE_LATIN = 97;
constexpr int32_t DEFAULT_FONT_ASCII_BASE = FONT_ASCII_BASE_UNICODE;

// The largest font height the reader takes, of either sign (a negative height is the em height).
constexpr int32_t MAX_FONT_SIZE = 512;
// No window is larger than the 16-bit sizes its messages carry, so a wider margin changes nothing.
constexpr int MAX_SURROUNDING_GUTTER = 0xFFFF;
// surroundingGutter when "SurroundingGutter" is not stored: a desktop window has no bezel around
// the page, so it keeps a margin of its own, sized for the screen when the view is made.
constexpr int GUTTER_FOR_SCREEN = -1;

// Settings hold any 32-bit number; these keep the arithmetic on them inside int.
constexpr int32_t BoundedFontSize(int32_t size) { return std::clamp(size, -MAX_FONT_SIZE, MAX_FONT_SIZE); }
constexpr int BoundedGutter(int gutter) { return std::clamp(gutter, 0, MAX_SURROUNDING_GUTTER); }

// Bits of the option word `flags`.
constexpr uint32_t SCROLL_BAR_FLAGS = 0x000000C0;
constexpr uint32_t REVERSE_FLAG = 0x00000800;
constexpr int KEY_PAGING_SHIFT = 20;
constexpr int TAP_PAGING_SHIFT = 24;
constexpr uint32_t PAGING_MODE_MASK = 7;
constexpr uint32_t TAP_AXIS_VERTICAL = 0x10000000;
constexpr uint32_t TAP_PAGING_ON = 0x80000000;
constexpr uint32_t DEFAULT_FLAGS = 0xD1140040;

// How the search compares: finals with their plain letters (ך/כ, ם/מ, ן/נ, ף/פ, ץ/צ), and hits
// only where a word starts and ends. Both false compare stored bytes exactly.
struct SearchOptions {
    bool foldFinals;
    bool wholeWords;
};
constexpr SearchOptions DEFAULT_SEARCH_OPTIONS = {true, false};

// Where a copied selection names its place ("Citation" in the settings); AFTER is the default.
enum class CitationPlace : uint8_t {
    AFTER = 0,
    BEFORE = 1,
    NONE = 2,
};

using BookmarkList = uint16_t*; // article numbers in the order bookmarked, ending with 0

// bookmarkCount is 16 bits wide; a list never grows past this.
constexpr uint16_t BOOKMARK_COUNT_MAX = UINT16_MAX;

// The one application state, zeroed at start-up.
struct AppState {
    ModuleHandle instance;
    FontSettings font;
    int32_t chosenFontSize; // the size last chosen in the font dialog, where zoom's reset returns
    uint16_t lastPosition;
    uint32_t flags;
    uint16_t currentArticle;
    uint8_t searchString[SEARCH_STRING_CAPACITY];
    SearchOptions searchOptions;
    uint8_t findHistory[FIND_HISTORY_CAPACITY];
    bool findAllNotes; // Find All lists the notes that match after the book's places
    ArticleView* view;
    WindowHandle mainWindow;
    WindowHandle menuBar;
    int menuBarOnBottom;
    int menuBarHeight;
    int surroundingGutter;
    BitmapHandle indexIcons[INDEX_ICON_COUNT];
    BookmarkList bookmarks;
    uint16_t bookmarkCount;
    uint16_t bookmarkDontAsk;
    int todayRequested;
    CitationPlace citation;
};

extern AppState appState;
extern int ignoreActivate;
extern int fullScreen;
extern int allowSipInHebrewSearch;
