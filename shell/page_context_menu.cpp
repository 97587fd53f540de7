/*
 * Builds and runs the page's context menu. The context (the view and the word offered to Find All)
 * is worked out once, before the menu opens. Each table row then becomes a popup item whose
 * enabled and checked flags come from that row's predicate functions applied to the context. Find
 * All is carried out here with the captured word, since a command message carries no word. Any
 * other choice is sent back to the window as the command it names.
 */
#include "shell/page_context_menu.h"

#include <string>
#include <vector>

#include "index/bookmarks.h"
#include "platform/message_arguments.h"
#include "platform/popup_menu.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "search/find_all_dialog.h"
#include "state/app_state.h"
#include "store/letter_code.h"
#include "view/article_view.h"
#include "view/text_selection.h"

namespace {

// What the menu is opened over: the page, and the word it offers to Find All.
struct MenuContext {
    ArticleView* view;
    std::string word; // letter code as stored; empty: none
};

bool Always(const MenuContext&) { return true; }
bool WithSelection(const MenuContext& context) { return HasTextSelection(context.view); }
bool WithWord(const MenuContext& context) { return !context.word.empty(); }
bool Never(const MenuContext&) { return false; }
// Any nonzero result from IsCurrentBookmarked shows the tick.
bool Bookmarked(const MenuContext&) { return IsCurrentBookmarked() != 0; }

struct PageMenuEntry {
    unsigned command;
    std::u16string_view text;
    bool (*enabled)(const MenuContext&);
    bool (*checked)(const MenuContext&);
};

// One line an item.
constexpr PageMenuEntry PAGE_MENU[] = {
    {CMD_COPY, u"Copy", WithSelection, Never},
    {CMD_COPY_CHAPTER, u"Copy Chapter", Always, Never},
    {CMD_APPEND, u"Append to Clipboard", Always, Never},
    {CMD_FIND_ALL_WORD, u"Find All", WithWord, Never},
    {CMD_GO_TO, u"Go To...", Always, Never},
    {CMD_BOOKMARK, u"Bookmark", Always, Bookmarked},
    {CMD_ADD_NOTE, u"Add Note...", Always, Never},
};

bool IsLetterWord(const std::string& word)
{
    // The word must fit the search buffer with its terminator, so a word of SEARCH_STRING_CAPACITY
    // bytes or more is refused. Every byte must also lie in the letter-code range, and one byte
    // outside it refuses the whole word.
    if (word.empty() || word.size() >= SEARCH_STRING_CAPACITY) {
        return false;
    }
    for (char code : word) {
        const auto byte = static_cast<uint8_t>(code);
        if (byte < LETTER_CODE_FIRST || byte > LETTER_CODE_LAST) {
            return false;
        }
    }
    return true;
}

// The word under the pointer, or from the keyboard the selection when it is one word.
std::string OfferedWord(ArticleView* view, bool fromKeyboard, PackedPoint at)
{
    // With no view, or no loaded text, no word is offered.
    if (view == nullptr || view->text == nullptr) {
        return {};
    }
    const char* text = reinterpret_cast<const char*>(view->text);
    std::string word;
    if (!fromKeyboard) {
        StoredRange range{};
        // From the mouse, the word is the stored range found at the pointer's position.
        if (StoredWordAt(view, at.x, at.y, &range)) {
            word.assign(text + range.begin, static_cast<size_t>(range.end - range.begin));
        }
    } else if (HasTextSelection(view)) {
        const ParagraphSpan span = ParagraphAt(view->text, TextSelectionStart(view));
        const StoredRange range = StoredRangeOf(span, TextSelectionStart(view), TextSelectionEnd(view));
        // A selection that runs past the paragraph holding its start is not offered, because the
        // stored range was computed within that paragraph only.
        const bool oneParagraph = TextSelectionEnd(view) <= span.start + span.length;
        if (oneParagraph && range.begin < range.end) {
            word.assign(text + range.begin, static_cast<size_t>(range.end - range.begin));
        }
    }
    // An empty result disables Find All through WithWord.
    return IsLetterWord(word) ? word : std::string{};
}

} // namespace

void ShowPageContextMenu(WindowHandle window, intptr_t lParam)
{
    ArticleView* view = appState.view;
    // A keyboard request's lParam holds no point. The menu is placed instead at the page's
    // horizontal middle and its top edge; for example, pageLeft 10 and pageWidth 600 give x 310.
    const bool fromKeyboard = lParam == CONTEXT_MENU_AT_CARET;
    PackedPoint at = UnpackPoint(lParam);
    if (fromKeyboard && view != nullptr) {
        at = PackedPoint{view->pageLeft + view->pageWidth / 2, view->pageTop};
    }
    const MenuContext context{view, OfferedWord(view, fromKeyboard, at)};
    std::vector<PopupMenuItem> items;
    for (const PageMenuEntry& entry : PAGE_MENU) {
        items.push_back({entry.command, entry.text, entry.enabled(context), entry.checked(context)});
    }
    // A result of 0 means the menu was dismissed, and nothing runs.
    const unsigned chosen = TrackPopupMenu(items, at.x, at.y, window);
    if (chosen == CMD_FIND_ALL_WORD) {
        // The word's bytes are passed as letter codes, terminated by c_str.
        FindAllOfWord(window, reinterpret_cast<const uint8_t*>(context.word.c_str()));
    } else if (chosen != 0) {
        SendMessage(window, MSG_COMMAND, PackCommand(static_cast<int>(chosen), 0), 0);
    }
}
