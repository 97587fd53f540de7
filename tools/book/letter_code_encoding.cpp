/*
 * Maps UTF-16 text to the reader's one-byte letter code and back again. Hebrew letters move into a
 * byte range of their own, '{' gets a byte of its own, and other printable ASCII passes through
 * unchanged.
 */
#include "tools/book/letter_code_encoding.h"


#include "store/letter_code.h"

namespace {

constexpr char16_t HEBREW_FIRST_LETTER = FONT_ASCII_BASE_UNICODE;
constexpr char16_t HEBREW_LAST_LETTER = HEBREW_FIRST_LETTER + HEBREW_LETTER_COUNT - 1;
constexpr char16_t PRINTABLE_FIRST = 0x20;
constexpr char16_t PRINTABLE_LAST = 0x7E;

} // namespace

int LetterCodeByte(char16_t unit)
{
    if (unit >= HEBREW_FIRST_LETTER && unit <= HEBREW_LAST_LETTER) {
        return LETTER_CODE_FIRST + (unit - HEBREW_FIRST_LETTER);
    }
    if (unit == u'{') {
        return LETTER_CODE_OPEN_BRACE;
    }
    // An ASCII unit whose value equals one of the bytes given to Hebrew letters or to '{' is
    // refused, so each code byte decodes only one way.
    bool takenByCode = (unit >= LETTER_CODE_FIRST && unit <= LETTER_CODE_LAST) || unit == LETTER_CODE_OPEN_BRACE;
    if (unit >= PRINTABLE_FIRST && unit <= PRINTABLE_LAST && !takenByCode) {
        return unit;
    }
    return -1;
}

int FindUnencodable(std::u16string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (LetterCodeByte(text[i]) < 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool AppendLetterCode(std::u16string_view text, std::vector<uint8_t>& out)
{
    // The check comes first, so a failure appends nothing to `out`.
    if (FindUnencodable(text) >= 0) {
        return false;
    }
    for (char16_t unit : text) {
        out.push_back(static_cast<uint8_t>(LetterCodeByte(unit)));
    }
    return true;
}

std::u16string LetterCodeToUtf16(std::span<const uint8_t> code)
{
    std::u16string text;
    for (uint8_t b : code) {
        // A 0 byte ends the text, as in the index records. Bytes outside the two mapped ranges
        // come back as themselves.
        if (b == 0) {
            break;
        }
        if (b >= LETTER_CODE_FIRST && b <= LETTER_CODE_LAST) {
            text += static_cast<char16_t>(HEBREW_FIRST_LETTER + (b - LETTER_CODE_FIRST));
        } else if (b == LETTER_CODE_OPEN_BRACE) {
            text += u'{';
        } else {
            text += static_cast<char16_t>(b);
        }
    }
    return text;
}
