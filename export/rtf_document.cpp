/*
 * Decides whether bytes form one complete RTF document by scanning them once and counting brace
 * depth. SkipControlWord steps over each control word, so the data of a \bin word is never read as
 * braces. The scan ends at the brace that brings depth back to 0, and only blanks or 0 bytes may
 * follow that brace.
 */
#include "export/rtf_document.h"

#include <cstring>

namespace {

constexpr char RTF_SIGNATURE[] = "{\\rtf";
constexpr size_t RTF_SIGNATURE_LENGTH = sizeof(RTF_SIGNATURE) - 1;
constexpr char BINARY_WORD[] = "bin";
constexpr size_t BINARY_WORD_LENGTH = sizeof(BINARY_WORD) - 1;
constexpr size_t DECIMAL_BASE = 10;

bool IsLetter(uint8_t byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }
bool IsDigit(uint8_t byte) { return byte >= '0' && byte <= '9'; }
bool IsTrailing(uint8_t byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == 0; }

// Reads the control word at `p` (just after its "\"). Returns the offset after it and its
// delimiting space, and after the data of a \bin; 0 when \bin claims more bytes than follow.
size_t SkipControlWord(const uint8_t* data, size_t length, size_t p)
{
    const size_t word = p;
    while (p < length && IsLetter(data[p])) {
        ++p;
    }
    // Only exactly these three letters make a \bin; a word such as \binx is an ordinary word.
    const bool binary = p - word == BINARY_WORD_LENGTH && std::memcmp(data + word, BINARY_WORD, BINARY_WORD_LENGTH) == 0;
    if (p < length && data[p] == '-') {
        ++p;
    }
    // A parameter beyond the data's length stops growing there: \bin cannot take that much anyway.
    size_t parameter = 0;
    while (p < length && IsDigit(data[p])) {
        if (parameter <= length) {
            parameter = parameter * DECIMAL_BASE + static_cast<size_t>(data[p] - '0');
        }
        ++p;
    }
    if (p < length && data[p] == ' ') {
        ++p;
    }
    if (!binary) {
        return p;
    }
    // p never exceeds length, so length - p cannot wrap.
    if (parameter > length - p) {
        return 0;
    }
    return p + parameter;
}

} // namespace

size_t RtfDocumentEnd(const uint8_t* data, size_t length)
{
    if (data == nullptr || length < RTF_SIGNATURE_LENGTH || std::memcmp(data, RTF_SIGNATURE, RTF_SIGNATURE_LENGTH) != 0) {
        return 0;
    }
    // The data opens with "{", so depth is 1 before any "}" is met. A document's end is therefore
    // never at offset 0, which leaves 0 free to mean no document.
    size_t depth = 0;
    size_t p = 0;
    while (p < length) {
        const uint8_t byte = data[p];
        if (byte == 0) {
            return 0;
        }
        if (byte == '\\') {
            if (p + 1 >= length || data[p + 1] == 0) {
                return 0;
            }
            if (IsLetter(data[p + 1])) {
                p = SkipControlWord(data, length, p + 1);
                if (p == 0) {
                    return 0;
                }
            } else {
                // A control symbol such as "\{" is skipped as two bytes, so its brace does not
                // count.
                p += 2;
            }
            continue;
        }
        if (byte == '{') {
            ++depth;
        } else if (byte == '}') {
            --depth;
            if (depth == 0) {
                break;
            }
        }
        ++p;
    }
    // Reaching the end of the data with groups still open means no document.
    if (p >= length) {
        return 0;
    }
    for (size_t after = p + 1; after < length; ++after) {
        if (!IsTrailing(data[after])) {
            return 0;
        }
    }
    return p;
}
