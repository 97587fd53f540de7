#pragma once

#include <string>
#include <string_view>

// UTF-16 (the system's display text) to and from UTF-8 (terminals, files, tools).
// Unpaired surrogates and malformed UTF-8 become U+FFFD.

std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
