#include "shell/start_up.h"

#include <cstdio>
#include <cstring>

#include "index/daily_psalms.h"
#include "index/go_to_place.h"
#include "index/navigation.h"
#include "platform/instance.h"
#include "platform/menu.h"
#include "platform/message_loop.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "platform/translation.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"
#include "shell/font_dialog.h"
#include "shell/go_to_dialog.h"
#include "shell/main_window.h"
#include "shell/settings_load_save.h"
#include "shell/settings_store.h"
#include "shell/todays_portion.h"
#include "shell/window_placement.h"
#include "view/article_view.h"

namespace {

constexpr std::u16string_view TODAY_SWITCH = u"/today";
constexpr unsigned MAIN_CLASS_STYLE = CS_HREDRAW | CS_VREDRAW;
constexpr unsigned FULL_SCREEN_FLAGS = SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON;

// What another start, or "--close", may ask of the running reader.
constexpr RemoteMessage MESSAGES_FROM_OTHER_STARTS[] = {
    {MSG_COMMAND, CMD_INDEX},
    {MSG_COMMAND, CMD_TODAY},
    {MSG_CLOSE_READER, 0},
    {MSG_GO_TO_VERSES, 0}, // a place, checked when it arrives
};

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i] >= u'A' && a[i] <= u'Z' ? a[i] - u'A' + u'a' : a[i];
        char16_t y = b[i] >= u'A' && b[i] <= u'Z' ? b[i] - u'A' + u'a' : b[i];
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Another reader runs: open its index when it is in front, bring it forward when another
// program is, and leave it alone while one of its dialogs is. Asked for "/today" or a place, it
// goes there wherever the foreground is: the words name what the user wants shown. False when the
// reader did not answer.
bool HandOverToRunningReader(WindowHandle running, const Place* startPlace)
{
    ForegroundRelation relation = GetForegroundRelation(running);
    if (startPlace != nullptr) {
        SendMessage(running, MSG_GO_TO_VERSES, PackVerses(VerseNumbersOfPlace(*startPlace)), 0);
    } else if (appState.todayRequested != 0) {
        SendMessage(running, MSG_COMMAND, CMD_TODAY, 0);
    } else if (relation == FOREGROUND_IS_WINDOW) {
        SendMessage(running, MSG_COMMAND, CMD_INDEX, 0);
    }
    if (relation == FOREGROUND_ELSEWHERE) {
        SetForegroundWindow(running);
    }
    return FoundWindowAnswered(running);
}

// The window reaches from the top of the screen to its old bottom edge, with the shell's chrome
// hidden. The move comes first: on a desktop, hiding the taskbar makes the window cover the
// whole screen, and a later move would undo that.
void CoverScreenFromTop(WindowHandle window)
{
    Rect frame = GetWindowRect(window);
    MoveWindow(window, frame.left, 0, frame.right, frame.bottom, false);
    SHFullScreen(window, FULL_SCREEN_FLAGS);
}

} // namespace

bool RegisterMainWindowClass(ModuleHandle instance, std::u16string_view className)
{
    WindowClass windowClass{MAIN_CLASS_STYLE, MainWindowProc, instance, PROGRAM_ICON_ID, className};
    return RegisterWindowClass(windowClass);
}

WindowHandle StartInstance(int showCommand, int* exitCode, const Place* startPlace)
{
    *exitCode = 0;
    WindowHandle running = FindOrClaimWindow(MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE, MESSAGES_FROM_OTHER_STARTS);
    if (running != nullptr) {
        if (!HandOverToRunningReader(running, startPlace)) {
            std::fprintf(stderr, "orvanel: %s\n", FormatTextUtf8(RUNNING_READER_SILENT).c_str());
            *exitCode = EXIT_NOT_REACHED;
        }
        ReleaseFoundWindow(running);
        return nullptr;
    }
    LoadSettings();
    SetCurrentArticle(0);
    PsalmVerse todaysStart{};
    bool today = startPlace == nullptr && appState.todayRequested != 0 && SettleTodaysPortion(&todaysStart);
    if (startPlace != nullptr) {
        SetCurrentArticle(PlaceArticle(*startPlace));
        // The same chapter as when the reader closed is still shown from the place.
        appState.lastPosition = 0;
    }
    RegisterMainWindowClass(appState.instance, MAIN_WINDOW_CLASS);
    unsigned style = WS_VISIBLE;
    if ((appState.flags & SCROLL_BAR_FLAGS) != 0) {
        style |= WS_VSCROLL;
    }
    WindowHandle window = CreateWindowEx(WS_EX_WINDOWEDGE, MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE, style);
    // A close from outside may have reached the window while a message box of its creation was up.
    if (window == nullptr || QuitRequested()) {
        return nullptr;
    }
    if (fullScreen != 0) {
        CoverScreenFromTop(window);
    } else {
        RestoreWindowPlacement(window);
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    // No font was ever chosen: ask for one over the shown window, and take whatever the record
    // holds afterwards.
    if (appState.font.faceName[0] == 0) {
        RunFontDialog(window, &appState.font);
        appState.chosenFontSize = appState.font.fontSize;
        ChangeFont(appState.view, &appState.font);
    }
    // Last, so that the rows counted are those of the font the page ends up with.
    if (today) {
        ShowPsalmVerse(window, todaysStart);
        ShowTodaysPortionBanner(window);
    }
    if (startPlace != nullptr) {
        ShowPlace(window, *startPlace);
    }
    return window;
}

void LoadMakerSettings()
{
    ignoreActivate = ReadSettingDword(MAKER_KEY, IGNORE_ACTIVATE_VALUE, 0);
    fullScreen = ReadSettingDword(MAKER_KEY, FULL_SCREEN_VALUE, 0);
    allowSipInHebrewSearch = ReadSettingDword(MAKER_KEY, ALLOW_SIP_IN_HEBREW_SEARCH_VALUE, 1);
    appState.menuBarOnBottom = ReadSettingDword(MAKER_KEY, MENU_BAR_ON_BOTTOM_VALUE, 0);
    appState.surroundingGutter = SettingExists(MAKER_KEY, SURROUNDING_GUTTER_VALUE)
                                     ? BoundedGutter(ReadSettingDword(MAKER_KEY, SURROUNDING_GUTTER_VALUE, 0))
                                     : GUTTER_FOR_SCREEN;
}

int ReaderMain(ModuleHandle instance, std::u16string_view commandLine, int showCommand, const Place* startPlace)
{
    std::memset(&appState, 0, sizeof appState);
    appState.instance = instance;
    LoadMakerSettings();
    if (!commandLine.empty() && EqualsIgnoringCase(commandLine, TODAY_SWITCH)) {
        appState.todayRequested = 1;
    }
    int startExitCode = 0;
    if (StartInstance(showCommand, &startExitCode, startPlace) == nullptr) {
        return startExitCode;
    }
    return RunMessageLoop(LoadAccelerators(appState.instance, MAIN_ACCELERATOR_ID));
}
