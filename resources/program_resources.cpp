#include "resources/program_resources.h"

#include <array>

#include "platform/bitmaps.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/menu_bar.h"
#include "platform/window_messages.h"
#include "resources/keyboard_picture.h"

namespace {

// Menu 102: the File and Go popups. A shortcut label stands after the mark. Each letter after
// "&" stands once in its popup, so the letter typed in the open popup picks one item.
constexpr MenuItemResource FILE_ITEMS[] = {
    {CMD_ABOUT, u"&About"},
    {CMD_CHECK_UPDATES, u"Check For &Updates"},
    {CMD_INDEX, u"C&hoose Article\bCtrl+D"},
    {0, u""},
    {CMD_FONT, u"F&ont\bCtrl+Shift+F"},
    {CMD_REVERSE, u"Re&verse"},
    {CMD_FULL_SCREEN, u"Fu&ll Screen\bF11"},
    {CMD_NIGHT, u"Ni&ght\bCtrl+Shift+N"},
    {0, u""},
    {CMD_COPY, u"&Copy\bCtrl+C"},
    {CMD_APPEND, u"Append &to ClipBoard\bCtrl+E"},
    {0, u""},
    {CMD_ADD_NOTE, u"Add &Note...\bCtrl+M"},
    {CMD_NOTES, u"Note&s...\bCtrl+Shift+M"},
    {CMD_EXPORT_NOTES, u"&Export Notes..."},
    {0, u""},
    {CMD_PRINT, u"&Print...\bCtrl+P"},
    {CMD_EXPORT_PDF, u"Export P&DF..."},
    {0, u""},
    {CMD_CITATION_AFTER, u"Citation A&fter"},
    {CMD_CITATION_BEFORE, u"Citation &Before"},
    {CMD_CITATION_NONE, u"No Citat&ion"},
    {0, u""},
    {CMD_EXIT, u"E&xit\bCtrl+Q"},
};

constexpr MenuItemResource GO_ITEMS[] = {
    {CMD_INDEX, u"&Index\bCtrl+D"},
    {CMD_BOOKMARK, u"&Bookmark"},
    {CMD_PREVIOUS_ARTICLE, u"&Previous Article"},
    {CMD_NEXT_ARTICLE, u"&Next Article"},
    {CMD_GO_TO, u"Go &To...\bCtrl+G"},
    {CMD_FIND_ALL, u"&Find All...\bCtrl+F"},
    {CMD_TODAY, u"Toda&y's Psalms\bCtrl+T"},
    {0, u""},
    {CMD_SEARCH, u"&Search\bAlt+F3"},
    {CMD_SEARCH_AGAIN, u"Search A&gain\bF3"},
};

constexpr PopupResource MAIN_POPUPS[] = {
    {u"&File", FILE_ITEMS},
    {u"&Go", GO_ITEMS},
};

constexpr MenuResource MENUS[] = {
    {MAIN_MENU_ID, MAIN_POPUPS},
};

// Accelerator table 3: the keys the menu's shortcut labels name.
constexpr unsigned VK_KEY_C = 'C';
constexpr unsigned VK_KEY_D = 'D';
constexpr unsigned VK_KEY_E = 'E';
constexpr unsigned VK_KEY_F = 'F';
constexpr unsigned VK_KEY_G = 'G';
constexpr unsigned VK_KEY_M = 'M';
constexpr unsigned VK_KEY_P = 'P';
constexpr unsigned VK_KEY_Q = 'Q';
constexpr unsigned VK_KEY_0 = '0';
constexpr unsigned VK_KEY_T = 'T';
constexpr unsigned VK_KEY_N = 'N';

constexpr AcceleratorEntry MAIN_ACCELERATORS[] = {
    {ACCEL_CONTROL, VK_KEY_D, CMD_INDEX},
    {ACCEL_CONTROL | ACCEL_SHIFT, VK_KEY_F, CMD_FONT},
    {ACCEL_CONTROL, VK_KEY_G, CMD_GO_TO},
    {ACCEL_CONTROL, VK_KEY_F, CMD_FIND_ALL},
    {ACCEL_CONTROL, VK_KEY_C, CMD_COPY},
    {ACCEL_CONTROL, VK_KEY_E, CMD_APPEND},
    {ACCEL_CONTROL, VK_KEY_Q, CMD_EXIT},
    {ACCEL_ALT, VK_F3, CMD_SEARCH},
    {0, VK_F3, CMD_SEARCH_AGAIN},
    {ACCEL_CONTROL, VK_ADD, CMD_ZOOM_IN},
    {ACCEL_CONTROL, VK_OEM_PLUS, CMD_ZOOM_IN},
    {ACCEL_CONTROL, VK_OEM_MINUS, CMD_ZOOM_OUT},
    {ACCEL_CONTROL, VK_KEY_0, CMD_ZOOM_RESET},
    {0, VK_F11, CMD_FULL_SCREEN},
    {ACCEL_CONTROL, VK_KEY_T, CMD_TODAY},
    {ACCEL_CONTROL | ACCEL_SHIFT, VK_KEY_N, CMD_NIGHT},
    {ACCEL_CONTROL, VK_KEY_M, CMD_ADD_NOTE},
    {ACCEL_CONTROL | ACCEL_SHIFT, VK_KEY_M, CMD_NOTES},
    {ACCEL_CONTROL, VK_KEY_P, CMD_PRINT},
};

constexpr AcceleratorResource ACCELERATORS[] = {
    {MAIN_ACCELERATOR_ID, MAIN_ACCELERATORS},
};

// Menu-bar description 102: the File and Go drop-down buttons of the bottom bar.
constexpr MenuBarButtonResource MAIN_MENU_BAR_BUTTONS[] = {
    {CMD_MENU_FILE, FILE_BUTTON_STRING_ID, 0},
    {CMD_MENU_GO, GO_BUTTON_STRING_ID, 1},
};

constexpr MenuBarResource MENU_BARS[] = {
    {MAIN_MENU_ID, MAIN_MENU_ID, MAIN_MENU_BAR_BUTTONS},
};

constexpr StringResource STRINGS[] = {
    {GO_BUTTON_STRING_ID, u"Go"},
    {FILE_BUTTON_STRING_ID, u"File"},
};

// 16 colours: 0 light grey (the bar's face), 1 black, 2 blue, 3 red, 4 green, 5 yellow,
// 6 dark grey, 7 white, 8 brown.
constexpr std::array<uint32_t, 9> PALETTE = {
    0xFFC0C0C0, 0xFF000000, 0xFF0000FF, 0xFFFF0000, 0xFF008000,
    0xFFFFD700, 0xFF606060, 0xFFFFFFFF, 0xFF8B4513,
};

// Six 16 x 16 pictures side by side: arrow left, a tree of coloured lines, arrow right, a blue
// Hebrew letter, binoculars, binoculars with a circling arrow.
constexpr const char* TOOLBAR_ROWS[] = {
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
    "000000000000000001111111000000000000000000000000000000000000000000000000000000000011100001110000",
    "000000100000000001000000000000000000000001000000002200000002200000011100001110000166610016661000",
    "000001100000000001033333330000000000000001100000002220000002200000166610016661000166610016661000",
    "000012100000000001000000000000000000000001210000000222000002200000166610016661001666661166666130",
    "000122111111100001011111110000000001111111221000000022200022000001666661166666611666661116666103",
    "001222222222100001010000000000000001222222222100000002220220000001666661116666611776661117766003",
    "012222222222100001010444444400000001222222222210000000222200000001666661116666611776661017766103",
    "012222222222100001010000000000000001222222222210000002202220000017776661117776610111110001111103",
    "001222222222100001010444444400000001222222222100000022000222000017776610177766100000000000000003",
    "000122111111100001000000000000000001111111221000000220000022200017776610177766100000000003000030",
    "000012100000000001022222220000000000000001210000002200000002220001111100011111000000000003300300",
    "000001100000000001010000000000000000000001100000002200000000220000000000000000000000000003333000",
    "000000100000000001010555555500000000000001000000000000000000000000000000000000000000000003300000",
    "000000000000000001010000000000000000000000000000000000000000000000000000000000000000000003000000",
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
};

// The program's icon: an open book, at 16 x 16 and at 32 x 32. Its background (index 0) is
// transparent, as an icon's mask leaves it, so the book stands on whatever is behind it.
constexpr std::array<uint32_t, 9> ICON_PALETTE = {
    0x00C0C0C0, 0xFF000000, 0xFF0000FF, 0xFFFF0000, 0xFF008000,
    0xFFFFD700, 0xFF606060, 0xFFFFFFFF, 0xFF8B4513,
};

constexpr const char* ICON_SMALL_ROWS[] = {
    "0000000000000000",
    "0222220000222220",
    "2777772002777772",
    "2711172222711172",
    "2777772772777772",
    "2711172772711172",
    "2777772772777772",
    "2711172772711172",
    "2777772772777772",
    "2711172772711172",
    "2777772772777772",
    "2777772772777772",
    "2222222882222222",
    "0000000880000000",
    "0000000000000000",
    "0000000000000000",
};

constexpr const char* ICON_LARGE_ROWS[] = {
    "00000000000000000000000000000000",
    "00000000000000000000000000000000",
    "00222222222200000000222222222200",
    "00222222222200000000222222222200",
    "22777777777722000022777777777722",
    "22777777777722000022777777777722",
    "22771111117722222222771111117722",
    "22771111117722222222771111117722",
    "22777777777722777722777777777722",
    "22777777777722777722777777777722",
    "22771111117722777722771111117722",
    "22771111117722777722771111117722",
    "22777777777722777722777777777722",
    "22777777777722777722777777777722",
    "22771111117722777722771111117722",
    "22771111117722777722771111117722",
    "22777777777722777722777777777722",
    "22777777777722777722777777777722",
    "22771111117722777722771111117722",
    "22771111117722777722771111117722",
    "22777777777722777722777777777722",
    "22777777777722777722777777777722",
    "22777777777722777722777777777722",
    "22777777777722777722777777777722",
    "22222222222222888822222222222222",
    "22222222222222888822222222222222",
    "00000000000000888800000000000000",
    "00000000000000888800000000000000",
    "00000000000000000000000000000000",
    "00000000000000000000000000000000",
    "00000000000000000000000000000000",
    "00000000000000000000000000000000",
};

// The About box's picture: an open scroll between its rollers, lines of text on both sides.
constexpr std::array<uint32_t, 2> ABOUT_PALETTE = {0xFFFFFFFF, 0xFF000000};
constexpr int ABOUT_BITMAP_WIDTH = 29;
constexpr int ABOUT_BITMAP_HEIGHT = 21;
constexpr const char* ABOUT_ROWS[] = {
    "11111000000000000000000011111",
    "01010000000000000000000001010",
    "01011111111111111111111111010",
    "01010000000000100000000001010",
    "01010000000000000000000001010",
    "01010011111110101111111001010",
    "01010000000000000000000001010",
    "01010011111110101111111001010",
    "01010000000000000000000001010",
    "01010011111110101111111001010",
    "01010000000000000000000001010",
    "01010011111110101111111001010",
    "01010000000000000000000001010",
    "01010011111110101111111001010",
    "01010000000000000000000001010",
    "01010011111110101111111001010",
    "01010000000000000000000001010",
    "01010000000000100000000001010",
    "01011111111111111111111111010",
    "01010000000000000000000001010",
    "11111000000000000000000011111",
};

// The index pictures: a boxed plus (a closed group), a boxed minus (an open group) and a page
// with a folded corner (an article), black on white.
constexpr int INDEX_PICTURE_SIDE = 9;
constexpr uint32_t INDEX_PICTURE_PALETTE[] = {0xFFFFFFFF, 0xFF000000};
constexpr const char* CLOSED_GROUP_ROWS[] = {
    "111111111", "100000001", "100010001", "100010001", "101111101",
    "100010001", "100010001", "100000001", "111111111",
};
constexpr const char* OPEN_GROUP_ROWS[] = {
    "111111111", "100000001", "100000001", "100000001", "101111101",
    "100000001", "100000001", "100000001", "111111111",
};
constexpr const char* ARTICLE_ROWS[] = {
    "011111000", "010000100", "010000010", "010111010", "010000010",
    "010111010", "010000010", "010111010", "011111110",
};

constexpr BitmapResource BITMAPS[] = {
    {CLOSED_GROUP_BITMAP_ID, INDEX_PICTURE_SIDE, INDEX_PICTURE_SIDE, INDEX_PICTURE_PALETTE, CLOSED_GROUP_ROWS},
    {OPEN_GROUP_BITMAP_ID, INDEX_PICTURE_SIDE, INDEX_PICTURE_SIDE, INDEX_PICTURE_PALETTE, OPEN_GROUP_ROWS},
    {ARTICLE_BITMAP_ID, INDEX_PICTURE_SIDE, INDEX_PICTURE_SIDE, INDEX_PICTURE_PALETTE, ARTICLE_ROWS},
    {TOOLBAR_BITMAP_ID, TOOLBAR_BITMAP_WIDTH, TOOLBAR_IMAGE_SIZE, PALETTE, TOOLBAR_ROWS},
    {ABOUT_BITMAP_ID, ABOUT_BITMAP_WIDTH, ABOUT_BITMAP_HEIGHT, ABOUT_PALETTE, ABOUT_ROWS},
    {KEYBOARD_BITMAP_ID, KEYBOARD_PICTURE_WIDTH, KEYBOARD_PICTURE_HEIGHT, KEYBOARD_PALETTE, KEYBOARD_PICTURE_ROWS},
};

// Dialog templates, in dialog units, with the dialog font "System" at 8 points.
constexpr std::u16string_view DIALOG_FONT_NAME = u"System";
constexpr int DIALOG_FONT_POINT_SIZE = 8;
constexpr unsigned DIALOG_STYLE = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_CENTER;
constexpr unsigned ITEM_STYLE = WS_CHILD | WS_VISIBLE;
constexpr unsigned LIST_STYLE =
    ITEM_STYLE | WS_BORDER | WS_VSCROLL | WS_GROUP | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr unsigned PREVIEW_STYLE = ITEM_STYLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_RIGHT | ES_AUTOVSCROLL;
constexpr unsigned RADIO_STYLE = ITEM_STYLE | BS_AUTORADIOBUTTON;

// Font dialog 105. The "61" mapping sits above the other two in the right column.
constexpr DialogItemTemplate FONT_DIALOG_ITEMS[] = {
    {DialogItemKind::LIST_BOX, FACE_LIST_ID, u"", 7, 7, 107, 94, LIST_STYLE | LBS_SORT, 0, u"Font"},
    {DialogItemKind::LIST_BOX, SIZE_LIST_ID, u"", 120, 44, 25, 56, LIST_STYLE, 0, u"Size"},
    {DialogItemKind::EDIT, PREVIEW_ID, u"", 7, 106, 138, 50, PREVIEW_STYLE, 0, u"Preview"},
    // The captions are the mappings' first codes; the names say what they are.
    {DialogItemKind::RADIO_BUTTON, MAPPING_61_ID, u"61", 116, 7, 29, 10, RADIO_STYLE, 0, u"Latin letters"},
    {DialogItemKind::RADIO_BUTTON, MAPPING_224_ID, u"224", 116, 19, 29, 10, RADIO_STYLE, 0, u"8-bit Hebrew"},
    {DialogItemKind::RADIO_BUTTON, MAPPING_5D0_ID, u"5D0", 116, 31, 29, 10, RADIO_STYLE, 0, u"Unicode Hebrew"},
};

// About box 103. The link's text is the maker's home page (a build setting).
constexpr unsigned LINK_STYLE = ITEM_STYLE | WS_TABSTOP | BS_OWNERDRAW;
constexpr DialogItemTemplate ABOUT_DIALOG_ITEMS[] = {
    {DialogItemKind::STATIC_BITMAP, STATIC_ITEM_ID, u"", 88, 7, 47, 20, ITEM_STYLE | SS_BITMAP, ABOUT_BITMAP_ID,
     u"Orvanel"},
    {DialogItemKind::STATIC_TEXT, STATIC_ITEM_ID, u"Version " ORVANEL_VERSION, 7, 24, 45, 8, ITEM_STYLE, 0},
    {DialogItemKind::OWNER_DRAWN_BUTTON, HOME_LINK_ID, u"" ORVANEL_HOME_PAGE, 7, 58, 100, 8, LINK_STYLE, 0},
};

// Search dialog 115: the pattern in display order over the keyboard picture, which takes the
// size of its bitmap.
constexpr unsigned LABEL_STYLE = ITEM_STYLE | SS_CENTER | SS_NOPREFIX | WS_GROUP;
constexpr unsigned PATTERN_STYLE = ITEM_STYLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT;
constexpr DialogItemTemplate SEARCH_DIALOG_ITEMS[] = {
    {DialogItemKind::STATIC_TEXT, STATIC_ITEM_ID, u"Search", 7, 7, 112, 8, LABEL_STYLE, 0},
    {DialogItemKind::DISPLAY_ORDER_EDIT, PATTERN_EDIT_ID, u"", 7, 21, 112, 43, PATTERN_STYLE, 0, u"Pattern"},
    // One picture to a screen reader: its letters are the keys of the computer's own keyboard.
    {DialogItemKind::STATIC_BITMAP, STATIC_ITEM_ID, u"", 7, 71, 0, 0, ITEM_STYLE | SS_BITMAP, KEYBOARD_BITMAP_ID,
     u"Hebrew keyboard"},
};

// Go To dialog 120: a place typed in reading order, and under it what was wrong with it.
constexpr unsigned PLACE_STYLE = ITEM_STYLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DialogItemTemplate GO_TO_DIALOG_ITEMS[] = {
    {DialogItemKind::EDIT, PLACE_EDIT_ID, u"", 7, 7, 140, 14, PLACE_STYLE, 0, u"Place"},
    {DialogItemKind::STATIC_TEXT, PLACE_ERROR_ID, u"", 7, 25, 140, 10, ITEM_STYLE | SS_NOPREFIX, 0},
};

// Find All dialog 121: the pattern as the search dialog takes it, the two ways of comparing,
// whether the notes are searched too, how many places were found and the places themselves.
// Modeless: no OK in the caption.
constexpr unsigned CHECK_STYLE = ITEM_STYLE | WS_TABSTOP;
constexpr DialogItemTemplate FIND_ALL_DIALOG_ITEMS[] = {
    {DialogItemKind::DISPLAY_ORDER_EDIT, FIND_PATTERN_EDIT_ID, u"", 7, 7, 246, 14, PATTERN_STYLE, 0, u"Pattern"},
    {DialogItemKind::CHECK_BOX, FOLD_FINALS_CHECK_ID, u"Final letters match their plain forms", 7, 25, 160, 10,
     CHECK_STYLE, 0},
    {DialogItemKind::CHECK_BOX, WHOLE_WORDS_CHECK_ID, u"Whole words", 173, 25, 80, 10, CHECK_STYLE, 0},
    {DialogItemKind::CHECK_BOX, FIND_NOTES_CHECK_ID, u"Search &notes too", 7, 37, 160, 10, CHECK_STYLE, 0},
    {DialogItemKind::STATIC_TEXT, HIT_COUNT_ID, u"", 7, 51, 246, 8, ITEM_STYLE | SS_NOPREFIX, 0},
    // The places and verses are Hebrew: each line reads from the right.
    {DialogItemKind::LIST_BOX, HIT_LIST_ID, u"", 7, 62, 246, 131, LIST_STYLE | LBS_NODATA, 0, u"Places", WS_EX_LAYOUTRTL},
};

// Note dialog 122: the place, a one-line title and the text in reading order, where Enter starts a
// new line; Delete is for a note that exists.
constexpr unsigned NOTE_TITLE_STYLE = ITEM_STYLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr unsigned NOTE_TEXT_STYLE = ITEM_STYLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN |
                                     ES_AUTOVSCROLL | ES_READING_ORDER;
constexpr unsigned BUTTON_STYLE = ITEM_STYLE | WS_TABSTOP;
constexpr DialogItemTemplate NOTE_DIALOG_ITEMS[] = {
    {DialogItemKind::STATIC_TEXT, NOTE_PLACE_ID, u"", 7, 7, 226, 10, ITEM_STYLE | SS_NOPREFIX, 0},
    {DialogItemKind::STATIC_TEXT, STATIC_ITEM_ID, u"Title", 7, 22, 30, 8, ITEM_STYLE | SS_NOPREFIX, 0},
    {DialogItemKind::EDIT, NOTE_TITLE_EDIT_ID, u"", 40, 20, 193, 14, NOTE_TITLE_STYLE, 0, u"Title"},
    {DialogItemKind::STATIC_TEXT, STATIC_ITEM_ID, u"Text", 7, 39, 30, 8, ITEM_STYLE | SS_NOPREFIX, 0},
    {DialogItemKind::EDIT, NOTE_TEXT_EDIT_ID, u"", 7, 49, 226, 100, NOTE_TEXT_STYLE, 0, u"Text"},
    {DialogItemKind::PUSH_BUTTON, IDOK_COMMAND, u"OK", 127, 155, 50, 14, BUTTON_STYLE, 0},
    {DialogItemKind::PUSH_BUTTON, IDCANCEL_COMMAND, u"Cancel", 183, 155, 50, 14, BUTTON_STYLE, 0},
    {DialogItemKind::PUSH_BUTTON, NOTE_DELETE_ID, u"&Delete", 7, 155, 50, 14, BUTTON_STYLE, 0},
};

// Notes dialog 123: a filter over the list of every note, in the book's order.
constexpr DialogItemTemplate NOTES_DIALOG_ITEMS[] = {
    {DialogItemKind::STATIC_TEXT, STATIC_ITEM_ID, u"Filter", 7, 9, 30, 8, ITEM_STYLE | SS_NOPREFIX, 0},
    {DialogItemKind::EDIT, NOTES_FILTER_EDIT_ID, u"", 40, 7, 213, 14, NOTE_TITLE_STYLE, 0, u"Filter"},
    {DialogItemKind::LIST_BOX, NOTES_LIST_ID, u"", 7, 26, 246, 148, LIST_STYLE, 0, u"Notes"},
    {DialogItemKind::PUSH_BUTTON, IDOK_COMMAND, u"Go To", 147, 180, 50, 14, BUTTON_STYLE, 0},
    {DialogItemKind::PUSH_BUTTON, IDCANCEL_COMMAND, u"Close", 203, 180, 50, 14, BUTTON_STYLE, 0},
    {DialogItemKind::PUSH_BUTTON, NOTES_DELETE_ID, u"&Delete", 7, 180, 50, 14, BUTTON_STYLE, 0},
};

// Index dialog 118: no items; its client area is one surface the procedure draws, with a
// vertical scroll bar.
constexpr DialogTemplate DIALOGS[] = {
    {INDEX_DIALOG_ID, u"Choose Section", 0, 0, 160, 160, DIALOG_STYLE | WS_VSCROLL, WS_EX_CAPTIONOKBTN,
     DIALOG_FONT_NAME, DIALOG_FONT_POINT_SIZE, {}},
    {ABOUT_DIALOG_ID, u"Orvanel", 0, 0, 130, 85, DIALOG_STYLE, WS_EX_CAPTIONOKBTN, DIALOG_FONT_NAME,
     DIALOG_FONT_POINT_SIZE, ABOUT_DIALOG_ITEMS, u"About"},
    {FONT_DIALOG_ID, u"Choose Font", 0, 0, 152, 167, DIALOG_STYLE, WS_EX_CAPTIONOKBTN, DIALOG_FONT_NAME,
     DIALOG_FONT_POINT_SIZE, FONT_DIALOG_ITEMS, u"Font"},
    {SEARCH_DIALOG_ID, u"Orvanel", 0, 0, 126, 131, DIALOG_STYLE, WS_EX_CAPTIONOKBTN, DIALOG_FONT_NAME,
     DIALOG_FONT_POINT_SIZE, SEARCH_DIALOG_ITEMS, u"Search"},
    {GO_TO_DIALOG_ID, u"Go To", 0, 0, 154, 42, DIALOG_STYLE, WS_EX_CAPTIONOKBTN, DIALOG_FONT_NAME,
     DIALOG_FONT_POINT_SIZE, GO_TO_DIALOG_ITEMS},
    {FIND_ALL_DIALOG_ID, u"Find All", 0, 0, 260, 200, DIALOG_STYLE, 0, DIALOG_FONT_NAME, DIALOG_FONT_POINT_SIZE,
     FIND_ALL_DIALOG_ITEMS},
    {NOTE_DIALOG_ID, u"Note", 0, 0, 240, 176, DIALOG_STYLE, 0, DIALOG_FONT_NAME, DIALOG_FONT_POINT_SIZE,
     NOTE_DIALOG_ITEMS},
    {NOTES_DIALOG_ID, u"Notes", 0, 0, 260, 200, DIALOG_STYLE, 0, DIALOG_FONT_NAME, DIALOG_FONT_POINT_SIZE,
     NOTES_DIALOG_ITEMS},
};

constexpr int ICON_SMALL_SIZE = 16;
constexpr int ICON_LARGE_SIZE = 32;

constexpr BitmapResource ICON_IMAGES[] = {
    {PROGRAM_ICON_ID, ICON_LARGE_SIZE, ICON_LARGE_SIZE, ICON_PALETTE, ICON_LARGE_ROWS},
    {PROGRAM_ICON_ID, ICON_SMALL_SIZE, ICON_SMALL_SIZE, ICON_PALETTE, ICON_SMALL_ROWS},
};

constexpr IconResource ICONS[] = {
    {PROGRAM_ICON_ID, ICON_IMAGES},
};

} // namespace

ResourceModule ProgramResources(std::span<const ResourceEntry> book)
{
    ResourceModule module{};
    module.entries = book;
    module.bitmaps = BITMAPS;
    module.menus = MENUS;
    module.accelerators = ACCELERATORS;
    module.strings = STRINGS;
    module.menuBars = MENU_BARS;
    module.icons = ICONS;
    module.dialogs = DIALOGS;
    return module;
}
