#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The compiler's side of the letter code: Unicode text to the reader's one-byte code.

// The letter-code byte of one UTF-16 unit, or -1 when the unit has no place in the code:
// Hebrew letters U+05D0..U+05EA become 0x61..0x7B, "{" becomes 0x7E, printable ASCII other
// than the bytes those take (the Latin small letters and "~") stands for itself. Control
// characters have no place: 0 would end the text and the others cannot be shown.
int LetterCodeByte(char16_t unit);

// Position of the first unit of `text` with no place in the letter code, or -1 when all have one.
int FindUnencodable(std::u16string_view text);

// Appends the letter code of `text` (every unit of which must have a place) to `out`.
// Returns false, appending nothing, when some unit has none.
bool AppendLetterCode(std::u16string_view text, std::vector<uint8_t>& out);

// Back from letter code to Unicode, up to the first 0 byte or the end of `code`.
std::u16string LetterCodeToUtf16(std::span<const uint8_t> code);
