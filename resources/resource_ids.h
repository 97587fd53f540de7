#pragma once

// Numbers of the program's resources and of the commands its menus, tool buttons and
// accelerators send.

enum ResourceId : int {
    MAIN_ACCELERATOR_ID = 3,
    PROGRAM_ICON_ID = 101,
    MAIN_MENU_ID = 102,
    ABOUT_DIALOG_ID = 103,
    FONT_DIALOG_ID = 105,
    ABOUT_BITMAP_ID = 113,
    TOOLBAR_BITMAP_ID = 114,
    SEARCH_DIALOG_ID = 115,
    INDEX_DIALOG_ID = 118,
    KEYBOARD_BITMAP_ID = 119,
    GO_TO_DIALOG_ID = 120,
    FIND_ALL_DIALOG_ID = 121,
    NOTE_DIALOG_ID = 122,
    NOTES_DIALOG_ID = 123,
    CLOSED_GROUP_BITMAP_ID = 201, // the index pictures, 9 x 9 monochrome
    OPEN_GROUP_BITMAP_ID = 202,
    ARTICLE_BITMAP_ID = 203,
    GO_BUTTON_STRING_ID = 302,
    FILE_BUTTON_STRING_ID = 303,
};

enum Command : unsigned {
    CMD_CHOOSE_ARTICLE = 107,
    CMD_NEXT_ARTICLE = 109,
    CMD_PREVIOUS_ARTICLE = 110,
    CMD_SEARCH = 116,
    CMD_SEARCH_AGAIN = 117,
    CMD_INDEX = 119,
    CMD_REVERSE = 122,
    CMD_BOOKMARK = 123,
    CMD_CHECK_UPDATES = 129,
    CMD_TODAY = 130, // Go → Today's Psalms, and what a second start with "/today" sends
    CMD_GO_TO = 131,
    CMD_FIND_ALL = 132,
    CMD_ADD_NOTE = 133,
    CMD_NOTES = 134,
    CMD_EXPORT_NOTES = 135,
    CMD_MENU_FILE = 40001,
    CMD_MENU_GO = 40002,
    CMD_ABOUT = 40004,
    CMD_EXIT = 40005,
    CMD_FONT = 40006,
    CMD_COPY = 40007,
    CMD_APPEND = 40009,
    CMD_ZOOM_IN = 40010,
    CMD_ZOOM_OUT = 40011,
    CMD_ZOOM_RESET = 40012,
    CMD_FULL_SCREEN = 40013,
    CMD_NIGHT = 40014,
    CMD_PRINT = 40015,
    CMD_EXPORT_PDF = 40016,
    CMD_CITATION_AFTER = 40017, // where a copied selection names its place, radio items of File
    CMD_CITATION_BEFORE = 40018,
    CMD_CITATION_NONE = 40019,
    CMD_COPY_CHAPTER = 40020, // the page's context menu: the chapter whatever is selected
    CMD_FIND_ALL_WORD = 40021, // the page's context menu: Find All of the word under the pointer
};

// Items of the font dialog, the search dialog, the About box, the Go To, Find All, Note and Notes dialogs.
enum DialogItemId : int {
    STATIC_ITEM_ID = -1, // items the procedures never address
    FACE_LIST_ID = 1001,
    PREVIEW_ID = 1002,
    MAPPING_61_ID = 1003,
    MAPPING_224_ID = 1004,
    MAPPING_5D0_ID = 1005,
    SIZE_LIST_ID = 1006,
    PATTERN_EDIT_ID = 1013,
    HOME_LINK_ID = 1025,
    PLACE_EDIT_ID = 1030,
    PLACE_ERROR_ID = 1031,
    FIND_PATTERN_EDIT_ID = 1040,
    FOLD_FINALS_CHECK_ID = 1041,
    WHOLE_WORDS_CHECK_ID = 1042,
    HIT_COUNT_ID = 1043,
    HIT_LIST_ID = 1044,
    FIND_NOTES_CHECK_ID = 1045,
    NOTE_PLACE_ID = 1050,
    NOTE_TITLE_EDIT_ID = 1051,
    NOTE_TEXT_EDIT_ID = 1052,
    NOTE_DELETE_ID = 1053,
    NOTES_FILTER_EDIT_ID = 1054,
    NOTES_LIST_ID = 1055,
    NOTES_DELETE_ID = 1056,
};

// The tool bar's bitmap: six square pictures side by side.
constexpr int TOOLBAR_IMAGE_COUNT = 6;
constexpr int TOOLBAR_IMAGE_SIZE = 16;
constexpr int TOOLBAR_BITMAP_WIDTH = TOOLBAR_IMAGE_COUNT * TOOLBAR_IMAGE_SIZE;
