#include "shell/settings_load_save.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/bitmaps.h"
#include "platform/message_loop.h"
#include "platform/program_path.h"
#include "platform/registry.h"
#include "shell/bookmark_storage.h"
#include "shell/full_screen.h"
#include "shell/night_mode.h"
#include "shell/settings_store.h"
#include "shell/window_placement.h"
#include "state/app_state.h"
#include "state/checked_alloc.h"
#include "store/letter_code.h"
#include "view/article_view.h"

namespace {

constexpr uint32_t LOW_16_BITS = 0xFFFF;

// The mapping puts the letters at base .. base + HEBREW_LETTER_COUNT - 1 as 16-bit units, and the
// search maps units back by the same range; only bases whose letters all are such units mean the
// same in both. Any other stored number would also overflow int arithmetic near its top.
constexpr int32_t MAX_FONT_ASCII_BASE = static_cast<int32_t>(LOW_16_BITS) - (HEBREW_LETTER_COUNT - 1);

int32_t BoundedFontAsciiBase(int32_t base)
{
    return base >= 0 && base <= MAX_FONT_ASCII_BASE ? base : DEFAULT_FONT_ASCII_BASE;
}

// Whether the application state holds the stored settings, so that writing it back loses nothing.
enum class SettingsState { NOT_LOADED, LOADING, LOADED };
SettingsState settingsState = SettingsState::NOT_LOADED;

void LoadFaceName()
{
    char16_t* name = ReadProductString(FONT_NAME_VALUE);
    if (name == nullptr) {
        return;
    }
    std::u16string_view text(name);
    if (!text.empty()) {
        size_t length = text.copy(appState.font.faceName, FACE_NAME_CAPACITY - 1);
        appState.font.faceName[length] = 0;
    }
    std::free(name);
}

void WriteSettings()
{
    if (appState.searchString[0] != 0) {
        WriteProductText8(SEARCH_STRING_VALUE, appState.searchString);
    }
    if (appState.findHistory[0] != 0) {
        WriteProductText8(FIND_ALL_PATTERNS_VALUE, appState.findHistory);
    }
    if (appState.font.faceName[0] != 0) {
        WriteProductString(FONT_NAME_VALUE, appState.font.faceName);
    }
    if (appState.font.fontSize != 0) {
        WriteProductDword(FONT_SIZE_VALUE, static_cast<uint32_t>(appState.font.fontSize));
    }
    if (appState.chosenFontSize != 0) {
        WriteProductDword(CHOSEN_FONT_SIZE_VALUE, static_cast<uint32_t>(appState.chosenFontSize));
    }
    if (appState.font.fontAsciiBase != 0) {
        WriteProductDword(FONT_ASCII_BASE_VALUE, static_cast<uint32_t>(appState.font.fontAsciiBase));
    }
    if (appState.view != nullptr) {
        WriteProductDword(LAST_POSITION_VALUE, appState.view->topLine);
    }
    WriteProductDword(FLAGS_VALUE, appState.flags);
    WriteProductDword(SEARCH_FOLD_FINALS_VALUE, appState.searchOptions.foldFinals ? 1 : 0);
    WriteProductDword(SEARCH_WHOLE_WORDS_VALUE, appState.searchOptions.wholeWords ? 1 : 0);
    WriteProductDword(FIND_ALL_NOTES_VALUE, appState.findAllNotes ? 1 : 0);
    SaveNightMode();
    WriteProductDword(CITATION_VALUE, static_cast<uint32_t>(appState.citation));
    if (FullScreenChosen()) {
        WriteSettingDword(MAKER_KEY, FULL_SCREEN_VALUE, static_cast<uint32_t>(fullScreen));
    }
    if (appState.currentArticle != 0) {
        WriteProductDword(LESSON_VALUE, appState.currentArticle);
    }
    // A full-screen window says nothing of where the user wants it in a desktop.
    if (appState.mainWindow != nullptr && fullScreen == 0) {
        StoreWindowPlacement(appState.mainWindow);
    }
}

// A stored value the program never writes means the default.
CitationPlace CitationFromSetting(int32_t value)
{
    switch (value) {
    case static_cast<int32_t>(CitationPlace::BEFORE): return CitationPlace::BEFORE;
    case static_cast<int32_t>(CitationPlace::NONE): return CitationPlace::NONE;
    default: return CitationPlace::AFTER;
    }
}

} // namespace

void LoadSettings()
{
    // The reads below are the program's first checked allocations.
    SetOutOfMemoryExit(SaveSettingsAndQuit);
    settingsState = SettingsState::LOADING;
    std::u16string programPath = ProgramPath();
    if (!programPath.empty()) {
        WriteProductString(PROGRAM_PATH_VALUE, programPath.c_str());
    }
    LoadFaceName();
    ReadBoundedBytes(SEARCH_STRING_VALUE, appState.searchString, SEARCH_STRING_CAPACITY);
    ReadBoundedBytes(FIND_ALL_PATTERNS_VALUE, appState.findHistory, FIND_HISTORY_CAPACITY);
    appState.font.fontSize = BoundedFontSize(ReadProductDword(FONT_SIZE_VALUE, 0));
    // Settings from before zooming hold only the size the dialog chose.
    appState.chosenFontSize = BoundedFontSize(ReadProductDword(CHOSEN_FONT_SIZE_VALUE, appState.font.fontSize));
    appState.font.fontAsciiBase =
        BoundedFontAsciiBase(ReadProductDword(FONT_ASCII_BASE_VALUE, DEFAULT_FONT_ASCII_BASE));
    appState.lastPosition = static_cast<uint16_t>(ReadProductDword(LAST_POSITION_VALUE, 0) & LOW_16_BITS);
    appState.flags = static_cast<uint32_t>(ReadProductDword(FLAGS_VALUE, static_cast<int32_t>(DEFAULT_FLAGS)));
    appState.currentArticle = static_cast<uint16_t>(ReadProductDword(LESSON_VALUE, 0) & LOW_16_BITS);
    appState.searchOptions.foldFinals =
        ReadProductDword(SEARCH_FOLD_FINALS_VALUE, DEFAULT_SEARCH_OPTIONS.foldFinals ? 1 : 0) != 0;
    appState.searchOptions.wholeWords =
        ReadProductDword(SEARCH_WHOLE_WORDS_VALUE, DEFAULT_SEARCH_OPTIONS.wholeWords ? 1 : 0) != 0;
    appState.findAllNotes = ReadProductDword(FIND_ALL_NOTES_VALUE, 0) != 0;
    LoadNightMode();
    appState.citation = CitationFromSetting(ReadProductDword(CITATION_VALUE, 0));
    for (int i = 0; i < INDEX_ICON_COUNT; ++i) {
        appState.indexIcons[i] = LoadBitmapResource(appState.instance, INDEX_ICON_RESOURCE_FIRST + i);
    }
    InitBookmarks();
    // An allocation failure on the way has already run the exit sequence; nothing is to be kept.
    if (settingsState == SettingsState::LOADING) {
        settingsState = SettingsState::LOADED;
    }
}

void SaveSettingsAndQuit()
{
    for (BitmapHandle& icon : appState.indexIcons) {
        if (icon != nullptr) {
            DeleteBitmap(icon);
            icon = nullptr;
        }
    }
    bool writeBack = settingsState == SettingsState::LOADED;
    settingsState = SettingsState::NOT_LOADED;
    if (writeBack) {
        WriteSettings();
    }
    if (appState.view != nullptr) {
        FreeArticleView(appState.view, true);
        appState.view = nullptr;
    }
    if (writeBack) {
        StoreBookmarks();
        RegistryFlush();
    }
    FreeBookmarks();
    PostQuitMessage(0);
}
