#include "shell/start_up.h"

#include <cstring>

#include "index/daily_psalms.h"
#include "index/navigation.h"
#include "platform/instance.h"
#include "platform/menu.h"
#include "platform/message_loop.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"
#include "shell/font_dialog.h"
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

bool taskBarWasVisible = false;

// What another start, or "--close", may ask of the running reader.
constexpr RemoteMessage MESSAGES_FROM_OTHER_STARTS[] = {
    {MSG_COMMAND, CMD_INDEX},
    {MSG_COMMAND, CMD_TODAY},
    {MSG_CLOSE_READER, 0},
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
// program is, and leave it alone while one of its dialogs is. Asked for "/today", it goes to
// today's portion wherever the foreground is: the word names what the user wants shown.
void HandOverToRunningReader(WindowHandle running)
{
    ForegroundRelation relation = GetForegroundRelation(running);
    if (appState.todayRequested != 0) {
        SendMessage(running, MSG_COMMAND, CMD_TODAY, 0);
    } else if (relation == FOREGROUND_IS_WINDOW) {
        SendMessage(running, MSG_COMMAND, CMD_INDEX, 0);
    }
    if (relation == FOREGROUND_ELSEWHERE) {
        SetForegroundWindow(running);
    }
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

WindowHandle StartInstance(int showCommand)
{
    WindowHandle running = FindOrClaimWindow(MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE, MESSAGES_FROM_OTHER_STARTS);
    if (running != nullptr) {
        HandOverToRunningReader(running);
        ReleaseFoundWindow(running);
        return nullptr;
    }
    if (taskBarWindow != nullptr) {
        ShowWindow(taskBarWindow, SW_HIDE);
    }
    LoadSettings();
    SetCurrentArticle(0);
    PsalmVerse todaysStart{};
    bool today = appState.todayRequested != 0 && SettleTodaysPortion(&todaysStart);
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
    }
    return window;
}

void LoadMakerSettings()
{
    ignoreActivate = ReadSettingDword(MAKER_KEY, IGNORE_ACTIVATE_VALUE, 0);
    fullScreen = ReadSettingDword(MAKER_KEY, FULL_SCREEN_VALUE, 0);
    allowSipInHebrewSearch = ReadSettingDword(MAKER_KEY, ALLOW_SIP_IN_HEBREW_SEARCH_VALUE, 1);
    if (fullScreen != 0) {
        taskBarWindow = FindTaskBarWindow();
        taskBarWasVisible = taskBarWindow != nullptr && IsWindowVisible(taskBarWindow);
    }
    appState.menuBarOnBottom = ReadSettingDword(MAKER_KEY, MENU_BAR_ON_BOTTOM_VALUE, 0);
    appState.surroundingGutter = SettingExists(MAKER_KEY, SURROUNDING_GUTTER_VALUE)
                                     ? BoundedGutter(ReadSettingDword(MAKER_KEY, SURROUNDING_GUTTER_VALUE, 0))
                                     : GUTTER_FOR_SCREEN;
}

int ReaderMain(ModuleHandle instance, std::u16string_view commandLine, int showCommand)
{
    std::memset(&appState, 0, sizeof appState);
    appState.instance = instance;
    LoadMakerSettings();
    if (!commandLine.empty() && EqualsIgnoringCase(commandLine, TODAY_SWITCH)) {
        appState.todayRequested = 1;
    }
    if (StartInstance(showCommand) == nullptr) {
        return 0;
    }
    int exitCode = RunMessageLoop(LoadAccelerators(appState.instance, MAIN_ACCELERATOR_ID));
    if (taskBarWindow != nullptr && taskBarWasVisible) {
        ShowWindow(taskBarWindow, SW_SHOW);
    }
    return exitCode;
}
