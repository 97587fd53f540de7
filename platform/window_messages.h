#pragma once

#include <cstdint>

#include "platform/message_arguments.h"

// Messages a window procedure receives, with the numbers the system has always used for them.
enum WindowMessage : unsigned {
    MSG_CREATE = 1,
    MSG_DESTROY = 2,
    MSG_SIZE = 5,
    MSG_ACTIVATE = 6,
    // A context menu is asked for: lParam the point in client pixels (PackPoint), or
    // CONTEXT_MENU_AT_CARET when the keyboard asked (the menu key, Shift+F10).
    MSG_CONTEXT_MENU = 123,
    MSG_PAINT = 15,
    MSG_HELP = 83,
    MSG_KEY_DOWN = 256,
    MSG_COMMAND = 273,
    MSG_TIMER = 275, // wParam: the id SetTimer was given
    MSG_VSCROLL = 277,
    // The pointer moved while the left button is held: wParam the keys (MK_SHIFT, MK_CONTROL),
    // lParam the point in client pixels, also outside the area, clamped to 0..0xFFFF. A press
    // drags once it moved further than GetDragDistance() (platform/desktop_queries.h).
    MSG_MOUSE_MOVE = 512,
    MSG_LBUTTON_DOWN = 513, // wParam the keys held (MK_SHIFT, MK_CONTROL), lParam the point
    MSG_LBUTTON_UP = 514,
    // The second press of a double click, to a window that asks for them (else MSG_LBUTTON_DOWN).
    MSG_LBUTTON_DBLCLK = 515,
    // The wheel turned: high word of wParam, signed, WHEEL_DELTA a notch away from the user.
    MSG_MOUSE_WHEEL = 522,
    MSG_CLOSE_READER = 1023, // sent from outside: close with the settings saved
    // Ours, above the system's numbers: the accessibility layer asks a window for the text its
    // page shows, in reading order. lParam points to a std::u16string the procedure fills; the
    // result is VISIBLE_TEXT_GIVEN when it did, 0 from a window that shows no such text.
    MSG_GET_VISIBLE_TEXT = 0x8001,
    MSG_GO_TO_VERSES = 0x8002, // wParam: an article and verses as PackVerses (hand_over.h) packs them
    // Ours: the third press of a triple click, to a window that asks for double clicks.
    MSG_LBUTTON_TRIPLE_CLICK = 0x8003,
    // Ours: the accessibility layer asks where the selection lies in the text MSG_GET_VISIBLE_TEXT
    // gives. lParam points to a VisibleTextSpan the procedure fills; the result is
    // VISIBLE_TEXT_GIVEN when it did, 0 when nothing selected is shown.
    MSG_GET_VISIBLE_SELECTION = 0x8004,
    // Ours: the accessibility layer asks a window whose client area shows an outline for its
    // items (platform/outline.h). lParam points to a std::vector<OutlineItem> the procedure
    // fills; the result is OUTLINE_GIVEN when it did.
    MSG_GET_OUTLINE = 0x8026,
};

constexpr intptr_t VISIBLE_TEXT_GIVEN = 1;

// Offsets in the visible text: the first character and just past the last.
struct VisibleTextSpan {
    int start;
    int end;
};

// MSG_MOUSE_WHEEL: the turn of one notch, and the low word's bit for Ctrl held down; the mouse
// messages' keys (wParam) use the same bits.
constexpr int WHEEL_DELTA = 120;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;

constexpr intptr_t CONTEXT_MENU_AT_CARET = -1;

// Virtual keys of MSG_KEY_DOWN.
enum VirtualKey : unsigned {
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_APPS = 0x5D, // the menu key
    VK_F1 = 0x70,
    VK_F3 = 0x72,
    VK_F10 = 0x79,
    VK_F11 = 0x7A,
    VK_ADD = 0x6B,       // the plus sign, on the keypad or typed
    VK_SUBTRACT = 0x6D,  // the minus sign, on the keypad
    VK_OEM_PLUS = 0xBB,  // the "=" key
    VK_OEM_MINUS = 0xBD, // the "-" key
};

// Requests of MSG_VSCROLL (low word of wParam; the high word carries the thumb position).
enum ScrollRequest : unsigned {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};

// Activation states in the low word of MSG_ACTIVATE's wParam.
constexpr uintptr_t WA_INACTIVE = 0;
constexpr uintptr_t WA_ACTIVE = 1;

