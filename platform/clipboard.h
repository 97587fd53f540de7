#pragma once

#include <string_view>

#include "platform/handles.h"

// The system clipboard, opened and closed around each use and never held.
//
// Formats are numbers: CF_UNICODETEXT is UTF-16 text with CR LF line breaks and a terminating 0
// unit; other formats are registered by name and carry bytes up to a terminating 0 byte. On the
// desktop, Unicode text is "text/plain;charset=utf-8" with LF line breaks (the layer converts
// both ways), and "Rich Text Format" is "text/rtf", also offered as "application/rtf".
constexpr unsigned CF_UNICODETEXT = 13;

// Numbers of registered formats start here.
constexpr unsigned FIRST_REGISTERED_FORMAT = 0xC000;

// The number of the format named `name` (names compared without regard to case); the same name
// always gives the same number. 0 for a null or empty name.
unsigned RegisterClipboardFormat(const char16_t* name);

// The name a registered format was given, or null for any other number.
const char16_t* ClipboardFormatName(unsigned format);

// Opens the clipboard for this thread. False while it is open already or when there is no
// clipboard to open. `owner` may be null.
bool OpenClipboard(WindowHandle owner);

// Drops every format the clipboard holds; what is set until the close replaces them. False when
// the clipboard is not open.
bool EmptyClipboard();

// The data of `format` on the open clipboard, whoever placed it, with a terminating 0 unit after
// text and a 0 byte after other formats. Owned by the clipboard and valid until it is closed;
// null when the clipboard is not open or holds nothing of that format.
// Another program's clipboard is asked once an opening what it offers, under a wait cursor; an
// owner that gives nothing for a format it offers (it may not answer at all) is asked nothing
// more until the close, so that reading several formats waits for it at most once.
const void* GetClipboardData(unsigned format);

// Places `block` (from LocalAlloc) under `format`. The clipboard takes the block in every case,
// freeing it when the call fails: when the clipboard is not open or was not emptied since it was
// opened. Data set becomes visible to other programs when the clipboard is closed.
bool SetClipboardData(unsigned format, void* block);

// Closes the clipboard; after EmptyClipboard it now holds exactly the formats set since. False
// when it was not open.
bool CloseClipboard();

// Offers `text` as the desktop's current selection, which other programs paste with the middle
// button (X11's PRIMARY), where the desktop has one; does nothing elsewhere. Line feeds as given.
void OfferSelectionText(std::u16string_view text);
