/*
 * Routes the main window's messages. MainWindowProc dispatches creation, teardown, painting, keys,
 * scrolling, mouse input and two text queries, and passes menu and tool-button commands to
 * HandleCommand, which maps each command id to one helper. Most handlers read or change the shared
 * appState, above all appState.view, and many check it for null before acting. HandleCreate stores
 * the window in appState.mainWindow, registers callbacks for bookmark checks, verse marks and Find
 * All, builds the bar and the reading view, and then sets the check marks. HandleDestroy releases
 * the view's device context and the bar before saving settings.
 */
#include "shell/main_window.h"

#include <string>

#include "export/clipboard_export.h"
#include "export/selection_copy.h"
#include "index/bookmarks.h"
#include "index/go_to_place.h"
#include "index/navigation.h"
#include "platform/dialog.h"
#include "platform/scroll_steps.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "search/find_all_dialog.h"
#include "search/search_dialog.h"
#include "search/search_engine.h"
#include "shell/about_dialog.h"
#include "shell/go_to_dialog.h"
#include "shell/check_marks.h"
#include "shell/citation_menu.h"
#include "shell/font_dialog.h"
#include "shell/full_screen.h"
#include "shell/index_dialog.h"
#include "shell/menu_bar_setup.h"
#include "notes/notes_session.h"
#include "shell/night_mode.h"
#include "shell/note_commands.h"
#include "shell/notes_for_find_all.h"
#include "shell/print_command.h"
#include "shell/page_context_menu.h"
#include "shell/page_selection.h"
#include "shell/reading_view_setup.h"
#include "shell/settings_load_save.h"
#include "shell/todays_banner.h"
#include "shell/todays_portion.h"
#include "shell/web_links.h"
#include "shell/window_placement.h"
#include "shell/window_title.h"
#include "shell/zoom.h"
#include "state/app_state.h"
#include "view/article_view.h"
#include "view/verse_marks.h"
#include "view/visible_text.h"

namespace {


// Moves the view by `rows`, negative toward the top, and then brings the scroll bar in line. Every
// caller here checks that appState.view is not null first.
void ScrollAndUpdate(WindowHandle window, int rows)
{
    ScrollView(appState.view, rows);
    UpdateScrollBar(window);
}

// Lists the keys HandleKey answers for, and must match HandleKey's switch. A key listed here but
// missing from the switch is reported handled while doing nothing; a key missing here goes to the
// platform.
bool IsTableKey(unsigned key)
{
    switch (key) {
    case VK_RETURN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return true;
    default: return false;
    }
}

// The key table. False for a key outside it; without a view the keys in it do nothing.
bool HandleKey(WindowHandle window, unsigned key)
{
    // A false answer makes MainWindowProc return KEY_NOT_IN_TABLE, leaving the key to the
    // platform.
    if (!IsTableKey(key)) {
        return false;
    }
    ArticleView* view = appState.view;
    // The answer is true even here, so MainWindowProc reports KEY_HANDLED rather than passing a
    // table key on.
    if (view == nullptr) {
        return true;
    }
    // One page of rows, worked out once for every key; End and Home also fall back to it.
    int page = PageStep(view, KEY_PAGING_SHIFT);
    switch (key) {
    case VK_RETURN:
        // Enter repeats the last search, and only when searchString holds text.
        if (appState.searchString[0] != 0) {
            HandleCommand(window, CMD_SEARCH_AGAIN);
        }
        break;
    case VK_PRIOR: ScrollAndUpdate(window, -page); break;
    case VK_NEXT: ScrollAndUpdate(window, page); break;
    // End passes lastTopLine as the row count, or one page when it is 0. For example, lastTopLine
    // 120 asks ScrollView for 120 rows down.
    case VK_END: ScrollAndUpdate(window, view->lastTopLine != 0 ? view->lastTopLine : page); break;
    // Home scrolls up by topLine rows, so topLine 45 gives -45. At topLine 0 it scrolls up one
    // page instead.
    case VK_HOME: ScrollAndUpdate(window, view->topLine != 0 ? -view->topLine : -page); break;
    // Left and Right change the article rather than scroll.
    case VK_LEFT: PreviousArticle(window); break;
    case VK_UP: ScrollAndUpdate(window, -1); break;
    case VK_RIGHT: NextArticle(window); break;
    case VK_DOWN: ScrollAndUpdate(window, 1); break;
    default: break;
    }
    return true;
}

// Turns the scroll-bar request in wParam into a row count through ScrollBarLines, given the top
// line and the page steps. With rowsDrawn 30, a page up is -29 rows and a page down is +29.
// Without a view it answers 0, so HandleScroll leaves the view alone.
int ScrollRows(uintptr_t wParam)
{
    const ArticleView* view = appState.view;
    if (view == nullptr) {
        return 0;
    }
    // A page keeps one row of the last page in sight.
    return ScrollBarLines(wParam, {view->topLine, 1 - view->rowsDrawn, view->rowsDrawn - 1});
}

// The view moves before DefWindowProc sees the message, and the bar is updated after it. With zero
// rows neither is touched. The answer is SCROLL_HANDLED whatever happened.
intptr_t HandleScroll(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    int rows = ScrollRows(wParam);
    if (rows != 0) {
        ScrollView(appState.view, rows);
    }
    DefWindowProc(window, message, wParam, lParam);
    if (rows != 0) {
        UpdateScrollBar(window);
    }
    return SCROLL_HANDLED;
}

// Called whenever another article opens.
void ShowArticleChange(WindowHandle window)
{
    UpdateBookmarkCheck(window, CHECK_MODE_SET);
    ShowPlaceInTitle(appState.mainWindow);
}

// The window goes into appState.mainWindow first, because CreateMenuBar's helpers read it. The
// check marks are set only after CreateMenuBar, since UpdateNightCheck, for one, returns early
// while appState.menuBar is null.
void HandleCreate(WindowHandle window)
{
    appState.mainWindow = window;
    SetWindowMinimumSize(window, MAIN_WINDOW_MIN_WIDTH, MAIN_WINDOW_MIN_HEIGHT);
    SetBookmarkCheckRefresh(ShowArticleChange);
    SetVerseMarkQuery(VerseHasNote);
    SetFindAllNoteSource(ReaderNotesForFindAll);
    CreateMenuBar();
    CreateReadingView(window);
    UpdateReverseCheck(window, CHECK_MODE_SET);
    UpdateBookmarkCheck(window, CHECK_MODE_SET);
    UpdateFullScreenCheck();
    UpdateNightCheck();
    UpdateCitationChecks();
    ShowPlaceInTitle(window);
}

// Closes Find All first. It then releases the view's device context and destroys the bar, nulling
// each so later code such as PaintPageMargin, which checks dc, skips them. SaveSettingsAndQuit
// runs last.
void HandleDestroy(WindowHandle window)
{
    CloseFindAllDialog();
    if (appState.view != nullptr) {
        ReleaseDC(window, appState.view->dc);
        appState.view->dc = nullptr;
    }
    if (appState.menuBar != nullptr) {
        DestroyWindow(appState.menuBar);
        appState.menuBar = nullptr;
    }
    SaveSettingsAndQuit();
}

} // namespace

// Switches on CommandId(wParam). Each known id runs its action and answers COMMAND_HANDLED; any
// other id answers COMMAND_NOT_HANDLED, so MainWindowProc hands it to DefWindowProc. HandleKey
// also calls this directly for Enter.
int HandleCommand(WindowHandle window, uintptr_t wParam)
{
    switch (CommandId(wParam)) {
    case CMD_NEXT_ARTICLE:
        NextArticle(window);
        return COMMAND_HANDLED;
    case CMD_PREVIOUS_ARTICLE:
        PreviousArticle(window);
        return COMMAND_HANDLED;
    // CMD_INDEX, the tool button's id, and CMD_CHOOSE_ARTICLE both open ChooseArticle.
    case CMD_INDEX:
    case CMD_CHOOSE_ARTICLE:
        ChooseArticle(window);
        return COMMAND_HANDLED;
    case CMD_SEARCH:
        RunSearchDialog(appState.mainWindow);
        return COMMAND_HANDLED;
    case CMD_SEARCH_AGAIN:
        FindNext(appState.mainWindow);
        return COMMAND_HANDLED;
    // Toggles the check mark and then repaints the page.
    case CMD_REVERSE:
        UpdateReverseCheck(window, CHECK_MODE_TOGGLE);
        PaintPage(appState.view, true);
        return COMMAND_HANDLED;
    // The bookmark is toggled first, so the check, which is set rather than toggled, matches the
    // new state.
    case CMD_BOOKMARK:
        ToggleCurrentBookmark();
        UpdateBookmarkCheck(window, CHECK_MODE_SET);
        return COMMAND_HANDLED;
    case CMD_CHECK_UPDATES:
        OpenUpdatePage(appState.mainWindow);
        return COMMAND_HANDLED;
    case CMD_TODAY:
        GoToTodaysPortion(window);
        return COMMAND_HANDLED;
    // OfferChangedSelection runs after the dialog, whatever the user chose in it.
    case CMD_GO_TO:
        RunGoToDialog(window);
        OfferChangedSelection();
        return COMMAND_HANDLED;
    case CMD_FIND_ALL:
        OpenFindAllDialog(window);
        return COMMAND_HANDLED;
    case CMD_ADD_NOTE:
        AddOrEditNoteOnPage(window);
        return COMMAND_HANDLED;
    case CMD_NOTES:
        ShowNotesList(window);
        return COMMAND_HANDLED;
    case CMD_EXPORT_NOTES:
        ExportNotesFromMenu(window);
        return COMMAND_HANDLED;
    case CMD_ABOUT:
        RunAboutDialog(window);
        return COMMAND_HANDLED;
    case CMD_EXIT:
        DestroyWindow(window);
        return COMMAND_HANDLED;
    // Only an OK from the font dialog copies the chosen size into chosenFontSize and hands the new
    // font to the view. Any other answer runs neither line.
    case CMD_FONT:
        if (RunFontDialog(window, &appState.font) == IDOK_COMMAND) {
            appState.chosenFontSize = appState.font.fontSize;
            ChangeFont(appState.view, &appState.font);
        }
        return COMMAND_HANDLED;
    case CMD_ZOOM_IN:
        Zoom(window, ZoomStep::IN);
        return COMMAND_HANDLED;
    case CMD_ZOOM_OUT:
        Zoom(window, ZoomStep::OUT);
        return COMMAND_HANDLED;
    case CMD_ZOOM_RESET:
        ZoomReset(window);
        return COMMAND_HANDLED;
    case CMD_FULL_SCREEN:
        ToggleFullScreen(window);
        return COMMAND_HANDLED;
    case CMD_NIGHT:
        ToggleNightMode(window);
        return COMMAND_HANDLED;
    // Copy and Append differ only in CopyPageText's second argument, 0 and 1.
    case CMD_COPY:
        CopyPageText(appState.view, 0);
        return COMMAND_HANDLED;
    case CMD_APPEND:
        CopyPageText(appState.view, 1);
        return COMMAND_HANDLED;
    case CMD_COPY_CHAPTER:
        CopyArticle(appState.view, 0);
        return COMMAND_HANDLED;
    // The three citation items share one handler, which is passed the id itself.
    case CMD_CITATION_AFTER:
    case CMD_CITATION_BEFORE:
    case CMD_CITATION_NONE:
        ChooseCitation(CommandId(wParam));
        return COMMAND_HANDLED;
    case CMD_PRINT:
        PrintPlaceOnPrinter(window);
        return COMMAND_HANDLED;
    case CMD_EXPORT_PDF:
        ExportPlaceAsPdf(window);
        return COMMAND_HANDLED;
    default:
        return COMMAND_NOT_HANDLED;
    }
}

intptr_t MainWindowProc(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case MSG_CREATE:
        HandleCreate(window);
        return 0;
    case MSG_DESTROY:
        HandleDestroy(window);
        return 0;
    case MSG_SIZE:
        ResizeReadingView(window, static_cast<uintptr_t>(lParam));
        return 0;
    case MSG_ACTIVATE:
        // While ignoreActivate is non-zero, activation is left wholly to the default procedure.
        // Otherwise any activation except WA_INACTIVE hides the shell's chrome, and deactivation
        // does nothing.
        if (ignoreActivate != 0) {
            return DefWindowProc(window, message, wParam, lParam);
        }
        if (ActivationState(wParam) != WA_INACTIVE) {
            HideShellChrome(window);
        }
        return 0;
    case MSG_PAINT:
        // The margin first: the page's verse marks stand in it.
        PaintPageMargin(window);
        // wParam is taken as the device context to paint into. The day's banner is drawn after the
        // page.
        PaintWindow(reinterpret_cast<DeviceContextHandle>(wParam), window, PAINT_ALL);
        RedrawTodaysBanner();
        return 0;
    case MSG_HELP:
        RunAboutDialog(window);
        return 0;
    case MSG_KEY_DOWN:
        // Any key first drops the place highlight and the day's banner. Selection keys then get
        // the first chance, and the key table the second.
        DropPlaceHighlight(window);
        DropTodaysBanner(window, true);
        if (HandleSelectionKey(window, static_cast<unsigned>(wParam))) {
            return KEY_HANDLED;
        }
        return HandleKey(window, static_cast<unsigned>(wParam)) ? KEY_HANDLED : KEY_NOT_IN_TABLE;
    case MSG_GO_TO_VERSES:
        // wParam carries the packed verse numbers. As after Go To, OfferChangedSelection follows.
        GoToVerseNumbers(window, UnpackVerses(wParam));
        OfferChangedSelection();
        return 0;
    case MSG_COMMAND:
        // A command comes from a key or a click as well: either takes the day's banner away.
        if (CommandId(wParam) != CMD_TODAY) {
            DropTodaysBanner(window, true);
        }
        // Commands HandleCommand does not know go to the default procedure.
        if (HandleCommand(window, wParam) == COMMAND_HANDLED) {
            return 0;
        }
        return DefWindowProc(window, message, wParam, lParam);
    case MSG_TIMER:
        // Only the banner's timer is acted on; every other timer id is answered with 0.
        if (wParam == TODAYS_BANNER_TIMER) {
            DropTodaysBanner(window, true);
        }
        return 0;
    case MSG_VSCROLL:
        return HandleScroll(window, message, wParam, lParam);
    case MSG_MOUSE_WHEEL:
        // With Ctrl the wheel zooms, away from the user in; else it moves rows as the arrow keys
        // do.
        if (WheelZooms(wParam)) {
            // A positive WheelTurn zooms in, and zero or a negative one zooms out.
            Zoom(window, WheelTurn(wParam) > 0 ? ZoomStep::IN : ZoomStep::OUT);
        } else if (appState.view != nullptr) {
            // Without a view, a plain wheel turn does nothing.
            ScrollAndUpdate(window, WheelScrollLines(wParam));
        }
        return 0;
    case MSG_LBUTTON_DOWN:
        // A press on a verse's note mark opens that note, and HandlePageMouse never sees it.
        if (appState.view != nullptr) {
            PackedPoint at = UnpackPoint(lParam);
            if (OpenNoteOfMark(window, at.x, at.y)) {
                return 0;
            }
        }
        // Also reached when there is no view.
        HandlePageMouse(window, message, wParam, lParam);
        return 0;
    case MSG_MOUSE_MOVE:
    case MSG_LBUTTON_UP:
    case MSG_LBUTTON_DBLCLK:
    case MSG_LBUTTON_TRIPLE_CLICK:
        HandlePageMouse(window, message, wParam, lParam);
        return 0;
    case MSG_CONTEXT_MENU:
        ShowPageContextMenu(window, lParam);
        return 0;
    case MSG_CLOSE_READER:
        DestroyWindow(window);
        return 0;
    case MSG_GET_VISIBLE_TEXT:
        // lParam is the address of a std::u16string owned by the caller. A null address or no view
        // answers 0 and leaves the string untouched.
        if (appState.view == nullptr || lParam == 0) {
            return 0;
        }
        *reinterpret_cast<std::u16string*>(lParam) = VisibleTextInReadingOrder(appState.view);
        return VISIBLE_TEXT_GIVEN;
    case MSG_GET_VISIBLE_SELECTION:
        // Answers VISIBLE_TEXT_GIVEN only when lParam is non-null and ShownSelection returns true;
        // otherwise it answers 0.
        return lParam != 0 && ShownSelection(reinterpret_cast<VisibleTextSpan*>(lParam)) ? VISIBLE_TEXT_GIVEN : 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}
