/*
 * Converts between UTF-16 and UTF-8 one code point at a time, with AppendUtf8 and AppendUtf16
 * writing each scalar in its target form. Bad input never stops the conversion. Each unpaired
 * surrogate, and each byte that does not begin a valid shortest-form UTF-8 sequence, becomes one
 * U+FFFD, and decoding goes on at the next unit or byte.
 */
#include "platform/text_encoding.h"

#include <cstdint>

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t MAX_CODE_POINT = 0x10FFFF;
// The smallest code point that needs each count of continuation bytes: a smaller one in as many
// bytes is an overlong form, which would let "/" or NUL pass in disguise.
constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0x80, 0x800, 0x10000};

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // U+1F600 becomes 0xF600 here, giving high unit 0xD800 + 0x3D = 0xD83D and low unit 0xDC00
        // + 0x200 = 0xDE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

} // namespace

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Reverses that split: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            char32_t cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            AppendUtf8(out, cp);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, REPLACEMENT_CHARACTER);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<uint8_t>(text[i]);
        // Counts continuation bytes from the lead's high bits; a stray continuation byte
        // (10xxxxxx), or a lead of 0xF8 and above, gets -1.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // A sequence cut short by the end of the text replaces only its lead byte, and the bytes
        // after it are then read as new leads.
        if (extra < 0 || i + extra >= text.size()) {
            AppendUtf16(out, REPLACEMENT_CHARACTER);
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: with one extra byte the mask is 0x1F, so 0xC3 0xA9 gives
        // 0x03 << 6 | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // Refuses overlong forms, values past U+10FFFF (such as from leads 0xF5 to 0xF7) and
        // encoded surrogates.
        if (!valid || cp < SMALLEST_OF_LENGTH[extra] || cp > MAX_CODE_POINT || (cp >= 0xD800 && cp <= 0xDFFF)) {
            AppendUtf16(out, REPLACEMENT_CHARACTER);
            // Moving on by a single byte lets a valid sequence that follows still decode.
            ++i;
            continue;
        }
        AppendUtf16(out, cp);
        i += extra + 1;
    }
    return out;
}
