#pragma once

#include <string_view>

#include "platform/handles.h"

// The maker's web pages, handed to the shell's "Open"; the reader never talks to the network.

constexpr int URL_CAPACITY = 200; // units of an address, its terminator included

// The maker's home page: scheme and host, no path (the build setting ORVANEL_HOME_PAGE).
std::u16string_view HomePageAddress();

// Hands `address` to the shell without error dialogs; a failure is not reported.
void OpenUrl(WindowHandle owner, const char16_t* address);
void OpenHomePage(WindowHandle owner);
// The update-check page for this product and version, on the home page's host.
void OpenUpdatePage(WindowHandle owner);

// `text` escaped for the update query into `buffer`, NUL-terminated: a space becomes "+",
// letters, digits, "." and "/" stay, any other unit becomes "%" and its code in upper-case hex
// of at least two digits. Returns the units written before the NUL, or -1 when they do not fit
// in `capacity` (the buffer then holds a NUL-terminated prefix).
int EscapeQueryText(std::u16string_view text, char16_t* buffer, int capacity);

// The update address on the host of `homePage` into `buffer`; false when it does not fit.
bool FormatUpdateAddress(std::u16string_view homePage, char16_t* buffer, int capacity);
