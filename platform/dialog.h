#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "platform/handles.h"
#include "platform/window.h"

// Modal dialogs built from templates in the program's resources. A dialog and each of its items
// are windows (PlatformWindow): device contexts, rectangles, moves and message boxes work with
// them as with any window. An item's WindowRect is given in its dialog's client coordinates.

// Template geometry is in dialog units: a quarter of the dialog font's average character width
// across, an eighth of its height down (GetDialogBaseUnits).

enum class DialogItemKind {
    LIST_BOX,
    EDIT,
    // A single-line edit that holds its text in display order: shown exactly as stored, left to
    // right with no bidi reordering, and whatever the user types or pastes goes in before the
    // caret, so that text entered in reading order ends up stored in display order.
    DISPLAY_ORDER_EDIT,
    RADIO_BUTTON,       // automatic: a click checks it and unchecks the other radio buttons
    CHECK_BOX,          // automatic: a click turns it on or off
    STATIC_TEXT,
    STATIC_BITMAP,      // shows the bitmap resource `resourceId` at its own size
    OWNER_DRAWN_BUTTON, // drawn by the procedure on MSG_DRAW_ITEM
    PUSH_BUTTON,
};

// Window and item styles, with the system's numbers.
constexpr unsigned WS_POPUP = 0x80000000;
constexpr unsigned WS_CAPTION = 0x00C00000;
constexpr unsigned WS_BORDER = 0x00800000;
constexpr unsigned WS_SYSMENU = 0x00080000;
constexpr unsigned WS_GROUP = 0x00020000;
constexpr unsigned WS_TABSTOP = 0x00010000;
constexpr unsigned WS_CHILD = 0x40000000;
constexpr unsigned DS_SETFONT = 0x40;
constexpr unsigned DS_CENTER = 0x800;
constexpr unsigned WS_EX_CAPTIONOKBTN = 0x80000000; // an OK button in the caption
// An item laid out right to left: its text reads from the right edge (a line's neutral ends
// take the right-to-left direction too), a list's scroll bar stands on its left.
constexpr unsigned WS_EX_LAYOUTRTL = 0x00400000;
constexpr unsigned LBS_NOTIFY = 0x1;
constexpr unsigned LBS_SORT = 0x2;
constexpr unsigned LBS_NOINTEGRALHEIGHT = 0x100;
// A list box that holds no texts: ListBoxSetCount gives it its rows, and it asks its dialog's
// procedure for a row's text (MSG_GET_ITEM_TEXT) only when it shows that row or a call asks for
// it, so a list of thousands costs what its visible rows cost.
constexpr unsigned LBS_NODATA = 0x2000;
constexpr unsigned ES_RIGHT = 0x2;
constexpr unsigned ES_MULTILINE = 0x4;
constexpr unsigned ES_AUTOVSCROLL = 0x40;
constexpr unsigned ES_AUTOHSCROLL = 0x80;
// A multi-line edit keeps Enter as a line break; without this Enter presses the dialog's OK.
constexpr unsigned ES_WANTRETURN = 0x1000;
// Ours: a multi-line edit of text in reading order (what people type, Hebrew and Latin mixed),
// shown through the bidi algorithm, right to left; with ES_WANTRETURN, Ctrl+Enter still presses
// the dialog's OK.
constexpr unsigned ES_READING_ORDER = 0x4000;
constexpr unsigned SS_CENTER = 0x1;
constexpr unsigned SS_NOPREFIX = 0x80;
constexpr unsigned BS_AUTORADIOBUTTON = 0x9;
constexpr unsigned BS_OWNERDRAW = 0xB;
constexpr unsigned SS_BITMAP = 0xE;

struct DialogItemTemplate {
    DialogItemKind kind;
    int id;
    std::u16string_view text;
    int x, y, cx, cy; // dialog units
    unsigned style;
    int resourceId; // the bitmap of a STATIC_BITMAP; 0 otherwise
    // What a screen reader calls an item that shows no text of its own (a list, an edit, a
    // picture), or one whose text does not say what it is (a code), for which it is also the
    // tool tip; empty for items named by their text.
    std::u16string_view accessibleName{};
    unsigned exStyle{}; // WS_EX_LAYOUTRTL or 0
};

struct DialogTemplate {
    int id;
    std::u16string_view caption;
    int x, y, cx, cy; // dialog units; cx and cy are the client area's size
    unsigned style;
    unsigned exStyle;
    std::u16string_view fontName;
    int fontPointSize;
    std::span<const DialogItemTemplate> items;
    // What a screen reader calls the dialog: what it does, where the caption says something else
    // (the program's name); empty for a dialog named by its caption.
    std::u16string_view accessibleName{};
};

// Messages a dialog procedure receives beside MSG_SIZE, MSG_ACTIVATE, MSG_COMMAND, MSG_DESTROY
// and MSG_LBUTTON_DOWN (platform/window_messages.h).
enum DialogMessage : unsigned {
    MSG_DRAW_ITEM = 43,    // wParam: the item's id; lParam: a DrawItem*
    MSG_INIT_DIALOG = 272, // wParam: the item that gets the focus; lParam: DialogBoxParam's parameter
    // Ours, above the system's numbers: an LBS_NODATA list box asks for a row's text.
    // wParam: the list's id; lParam: an ItemText* whose text the procedure fills.
    MSG_GET_ITEM_TEXT = 0x8005,
};

// What MSG_GET_ITEM_TEXT asks for and takes back; valid for the message only.
struct ItemText {
    int index;           // the row, from 0
    std::u16string text; // empty until the procedure answers
};

// Commands every dialog knows: OK (Enter, the caption's OK button) and Cancel (Escape, closing).
constexpr int IDOK_COMMAND = 1;
constexpr int IDCANCEL_COMMAND = 2;

// Notification codes in the high word of MSG_COMMAND's wParam; lParam is the item.
constexpr uint16_t BN_CLICKED = 0;
constexpr uint16_t LBN_SELCHANGE = 1;
constexpr uint16_t LBN_DBLCLK = 2;
constexpr uint16_t LBN_SETFOCUS = 4;
// Ours: Up or Down pressed in a DISPLAY_ORDER_EDIT, which has no lines to move between; the
// dialog may offer earlier text.
constexpr uint16_t EN_UP_KEY = 0x0701;
constexpr uint16_t EN_DOWN_KEY = 0x0702;
// The user changed the text of an EDIT item (typing, pasting, deleting); text set by the program
// sends nothing.
constexpr uint16_t EN_CHANGE = 0x0300;
// Ours: Delete pressed in a list box with LBS_NOTIFY, which the dialog may take as removing the
// selected entry.
constexpr uint16_t LBN_DELETE_KEY = 0x0703;

// What MSG_DRAW_ITEM hands over: the item's device context (owned by the layer, valid for the
// message only, with the item's font selected) and the rectangle to draw, in the item's pixels.
constexpr unsigned ODT_BUTTON = 4;
constexpr unsigned ODA_DRAWENTIRE = 1;
constexpr unsigned ODS_SELECTED = 0x1;
constexpr unsigned ODS_FOCUS = 0x10;

struct DrawItem {
    unsigned controlType;
    int controlId;
    unsigned itemAction;
    unsigned itemState;
    WindowHandle item;
    DeviceContextHandle dc;
    Rect itemRect;
};

using DialogProcedure = intptr_t (*)(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

constexpr intptr_t DIALOG_FAILED = -1;

// Builds dialog `templateId` of `module`, owned by `owner` (may be null), delivers
// MSG_INIT_DIALOG with `parameter`, shows it and runs a nested message loop until the procedure
// calls EndDialog; then MSG_DESTROY reaches the procedure and the dialog is gone. Returns the
// EndDialog result, or DIALOG_FAILED when the template is missing or no dialog can be made.
intptr_t DialogBoxParam(ModuleHandle module, int templateId, WindowHandle owner, DialogProcedure procedure,
                        intptr_t parameter);

// Ends the dialog's loop with `result` once the current message is handled. False for a window
// that is not a dialog, or for a modeless one.
bool EndDialog(WindowHandle dialog, intptr_t result);
// Whether EndDialog was called on the modal dialog: its loop ends once the current message is
// handled. False for other windows.
bool DialogEnded(WindowHandle dialog);

// Builds dialog `templateId` as DialogBoxParam does, delivers MSG_INIT_DIALOG with `parameter`
// and shows it without a loop of its own: the owner keeps working while it is open. Escape and
// the close button send IDCANCEL_COMMAND as in a modal dialog; the procedure hides the dialog
// (ShowWindow) to keep it for later or destroys it (DestroyWindow, which delivers MSG_DESTROY).
// Null when the template is missing or no dialog can be made.
WindowHandle CreateDialogParam(ModuleHandle module, int templateId, WindowHandle owner, DialogProcedure procedure,
                               intptr_t parameter);

// The dialog's item of that id, or null.
WindowHandle GetDlgItem(WindowHandle dialog, int id);
// A dialog's owner; null for other windows and for dialogs without one.
WindowHandle GetParent(WindowHandle window);
// Gives the keyboard focus to a dialog item; a list box reports it with LBN_SETFOCUS.
void SetFocus(WindowHandle item);
// Whether a dialog item is its dialog's focus item: the one that has the keys while the dialog
// is active.
bool HasFocus(WindowHandle item);

// Dialog base units: the average character width (low word) and height (high word) of the
// dialog font, in pixels.
intptr_t GetDialogBaseUnits();

// The shell's dialog set-up (SHInitDialog). On a desktop the "screen" is the owner's window:
// sizing places the dialog over its owner's frame; the done button is an OK button in the
// caption strip; the input panel does not exist.
constexpr unsigned SHIDIM_FLAGS = 0x1;
constexpr unsigned SHIDIF_DONEBUTTON = 0x1;
constexpr unsigned SHIDIF_SIZEDLG = 0x2;
constexpr unsigned SHIDIF_SIZEDLGFULLSCREEN = 0x4;
constexpr unsigned SHIDIF_SIPDOWN = 0x8;
constexpr unsigned SHIDIF_FULLSCREENNOMENUBAR = 0x10;

struct ShellInitDialogInfo {
    unsigned mask;
    WindowHandle dialog;
    unsigned flags;
};
bool SHInitDialog(const ShellInitDialogInfo* info);

// List boxes. Indexes count from 0; LB_ERR reports no such entry or no selection.
constexpr int LB_ERR = -1;
// Adds at the end, or at the sorted place in an LBS_SORT list (ignoring case); returns the index.
int ListBoxAddString(WindowHandle dialog, int id, std::u16string_view text);
// Adds every entry of `texts` as ListBoxAddString would, a plain list taking them all in one step
// (hundreds of entries then cost one insertion, not hundreds); returns the count added or LB_ERR.
int ListBoxAddStrings(WindowHandle dialog, int id, std::span<const std::u16string> texts);
// Empties the list; an LBS_NODATA list keeps no rows.
void ListBoxResetContent(WindowHandle dialog, int id);
// Gives an LBS_NODATA list `count` rows, none selected, their texts asked for when needed;
// returns 0, or LB_ERR for a list that holds its texts (ListBoxAddString) or a negative count.
int ListBoxSetCount(WindowHandle dialog, int id, int count);
// Selects the first entry from the top that begins with `prefix` (ignoring case); returns its
// index or LB_ERR (the selection is then unchanged). An empty prefix names no entry, so a list
// with nothing chosen yet keeps nothing selected. Sends no notification.
int ListBoxSelectString(WindowHandle dialog, int id, std::u16string_view prefix);
int ListBoxGetCurSel(WindowHandle dialog, int id);
// Selects entry `index` (LB_ERR: none) and scrolls it into view; sends no notification.
void ListBoxSetCurSel(WindowHandle dialog, int id, int index);
int ListBoxGetCount(WindowHandle dialog, int id);
// Copies the entry's text, NUL-terminated and cut to capacity - 1 units; returns its length or
// LB_ERR.
int ListBoxGetText(WindowHandle dialog, int id, int index, char16_t* buffer, int capacity);
// The selected entry's text as ListBoxGetText; LB_ERR without a selection.
int ListBoxGetSelectedText(WindowHandle dialog, int id, char16_t* buffer, int capacity);

// Item text: edit contents, button and static captions.
bool SetDlgItemText(WindowHandle dialog, int id, std::u16string_view text);
// NUL-terminated and cut to capacity - 1 units; returns the length copied.
int GetDlgItemText(WindowHandle dialog, int id, char16_t* buffer, int capacity);

// Edit controls. A multi-line edit shows its text in the order given (no bidi reordering);
// limits and selections apply to single-line edits. Positions count UTF-16 units from the
// start of the text.
// The most characters the user may enter; text set by the program is not cut.
void EditSetLimit(WindowHandle dialog, int id, int limit);
// Selects start..end; an end of -1 reaches the end of the text, a start of -1 removes the
// selection. With start equal to end the caret stands there.
void EditSetSelection(WindowHandle dialog, int id, int start, int end);
// The selection's start and end (both the caret's position when nothing is selected).
void EditGetSelection(WindowHandle dialog, int id, int* start, int* end);
// Replaces the selection (or inserts at the caret) with `text`, as far as the limit leaves room,
// and leaves the caret after it; the change can be undone.
void EditReplaceSelection(WindowHandle dialog, int id, std::u16string_view text);

// Radio buttons and check boxes (CHECK_BOX items).
constexpr unsigned BST_UNCHECKED = 0;
constexpr unsigned BST_CHECKED = 1;
// Checks `checkId` and unchecks the other buttons with ids from `firstId` to `lastId`.
void CheckRadioButton(WindowHandle dialog, int firstId, int lastId, int checkId);
void CheckDlgButton(WindowHandle dialog, int id, unsigned state);
unsigned IsDlgButtonChecked(WindowHandle dialog, int id);

// An item's font: the handle last set (the caller keeps owning it), or null while it uses the
// dialog font. The item copies the description, so deleting the font later is harmless.
FontHandle GetItemFont(WindowHandle item);
void SetItemFont(WindowHandle item, FontHandle font, bool redraw);

// A dialog's state record, kept as the dialog's own data: the procedure hands every message to
// this first. MSG_INIT_DIALOG's parameter becomes the record (its owner is whoever ran the
// dialog, and it outlives the dialog); later messages read it back. Null before MSG_INIT_DIALOG
// and for a dialog run without a record.
template <typename State>
State* DialogState(WindowHandle dialog, unsigned message, intptr_t lParam)
{
    if (message == MSG_INIT_DIALOG) {
        SetWindowData(dialog, reinterpret_cast<State*>(lParam));
    }
    return static_cast<State*>(GetWindowData(dialog));
}
