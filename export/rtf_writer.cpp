#include "export/rtf_writer.h"

#include <cstdio>
#include <cstring>

#include "state/checked_alloc.h"

// The sizing bounds below and the clipboard's block sizes count on these lengths.
static_assert(RTF_HEADER_LENGTH == 180);
static_assert(RTF_SEPARATOR_LENGTH == 52);
static_assert(RTF_PARAGRAPH_BREAK_LENGTH == 10);
static_assert(RTF_CLOSE_LENGTH == 3);

// The Hebrew presentation forms that word processors show badly, by their full canonical
// decompositions.
const Decomposition DECOMPOSITIONS[DECOMPOSITION_ROWS + 1] = {
    {0xFB2A, {0x05E9, 0x05C1, 0}},      {0xFB2B, {0x05E9, 0x05C2, 0}},
    {0xFB2C, {0x05E9, 0x05BC, 0x05C1}}, {0xFB2D, {0x05E9, 0x05BC, 0x05C2}},
    {0xFB30, {0x05D0, 0x05BC, 0}},      {0xFB31, {0x05D1, 0x05BC, 0}},
    {0xFB32, {0x05D2, 0x05BC, 0}},      {0xFB33, {0x05D3, 0x05BC, 0}},
    {0xFB34, {0x05D4, 0x05BC, 0}},      {0xFB35, {0x05D5, 0x05BC, 0}},
    {0xFB36, {0x05D6, 0x05BC, 0}},      {0xFB38, {0x05D8, 0x05BC, 0}},
    {0xFB39, {0x05D9, 0x05BC, 0}},      {0xFB3A, {0x05DA, 0x05BC, 0}},
    {0xFB3B, {0x05DB, 0x05BC, 0}},      {0xFB3C, {0x05DC, 0x05BC, 0}},
    {0xFB3E, {0x05DE, 0x05BC, 0}},      {0xFB40, {0x05E0, 0x05BC, 0}},
    {0xFB41, {0x05E1, 0x05BC, 0}},      {0xFB43, {0x05E3, 0x05BC, 0}},
    {0xFB44, {0x05E4, 0x05BC, 0}},      {0xFB46, {0x05E6, 0x05BC, 0}},
    {0xFB47, {0x05E7, 0x05BC, 0}},      {0xFB48, {0x05E8, 0x05BC, 0}},
    {0xFB49, {0x05E9, 0x05BC, 0}},      {0xFB4A, {0x05EA, 0x05BC, 0}},
    {0xFB4B, {0x05D5, 0x05B9, 0}},      {0, {0, 0, 0}},
};

namespace {

// Everything below the last letter of the Hebrew block is written as itself.
constexpr char16_t FIRST_DECOMPOSABLE = 0x05EB;

constexpr char16_t FIRST_PRINTABLE = 0x21;
constexpr char16_t LAST_PRINTABLE = 0x7E;

// Sizing: the closing paragraph break and 0 with room to spare, a run of line breaks, and an
// escape "\u" with up to three, four or five digits.
constexpr size_t CLOSING_BOUND = 13;
// A run of line breaks of any length writes one paragraph break of RTF_PARAGRAPH_BREAK_LENGTH
// bytes.
constexpr size_t LINE_BREAK_RUN_BOUND = 12;
constexpr size_t ESCAPE_BOUND_BELOW_1000 = 5;
constexpr size_t ESCAPE_BOUND_BELOW_10000 = 6;
constexpr size_t ESCAPE_BOUND_OTHER = 7;
constexpr size_t DECOMPOSED_ESCAPE_BOUND = 6;

bool IsSpace(char16_t unit) { return unit == u' '; }
bool IsLineBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }
bool IsPrintable(char16_t unit) { return unit >= FIRST_PRINTABLE && unit <= LAST_PRINTABLE; }
bool IsEscaped(char16_t unit) { return !IsSpace(unit) && !IsPrintable(unit) && !IsLineBreak(unit); }

// RTF's own characters, written as control symbols.
bool IsRtfSyntax(char16_t unit) { return unit == u'\\' || unit == u'{' || unit == u'}'; }

// Characters that a control word's parameter would take as its own.
bool ExtendsControlWord(char16_t unit)
{
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

size_t Run(const char16_t* units, bool (*member)(char16_t))
{
    size_t count = 0;
    while (member(units[count])) {
        ++count;
    }
    return count;
}

size_t RtfSizeBound(const char16_t* units)
{
    size_t size = CLOSING_BOUND;
    const char16_t* u = units;
    bool afterEscape = false;
    while (*u != 0) {
        if (IsSpace(*u)) {
            size_t run = Run(u, IsSpace);
            // Every space run is counted one byte longer, which covers the extra space written
            // when the run follows an escape.
            size += run + 1;
            u += run;
        } else if (IsLineBreak(*u)) {
            size += LINE_BREAK_RUN_BOUND;
            u += Run(u, IsLineBreak);
        } else if (IsPrintable(*u)) {
            size += IsRtfSyntax(*u) || (afterEscape && ExtendsControlWord(*u)) ? 2 : 1;
            ++u;
        } else {
            if (const Decomposition* row = FindDecomposition(*u)) {
                // Each part of a decomposition is escaped separately, and a third part of 0 means
                // only two escapes.
                size += DECOMPOSED_ESCAPE_BOUND * (row->units[2] != 0 ? 3 : 2);
            } else if (*u < 1000) {
                size += ESCAPE_BOUND_BELOW_1000;
            } else if (*u < 10000) {
                size += ESCAPE_BOUND_BELOW_10000;
            } else {
                size += ESCAPE_BOUND_OTHER;
            }
            ++u;
        }
        // The test looks at the last unit consumed, so after a space or line-break run it is
        // false.
        afterEscape = IsEscaped(u[-1]);
    }
    return size;
}

struct RtfOutput {
    uint8_t* out;
    size_t length = 0;

    void Byte(char byte) { out[length++] = static_cast<uint8_t>(byte); }
    void Bytes(const char* bytes, size_t count)
    {
        std::memcpy(out + length, bytes, count);
        length += count;
    }
    void Escape(char16_t unit)
    {
        // The buffer fits the longest escape, five digits long, plus its terminating 0.
        char escape[sizeof("\\u65535")];
        int count = std::snprintf(escape, sizeof(escape), "\\u%u", static_cast<unsigned>(unit));
        Bytes(escape, static_cast<size_t>(count));
    }
};

} // namespace

const Decomposition* FindDecomposition(char16_t unit)
{
    // Units below FIRST_DECOMPOSABLE are never looked up; at or above it, the table is scanned up
    // to its sentinel row of unit 0.
    if (unit < FIRST_DECOMPOSABLE) {
        return nullptr;
    }
    for (const Decomposition* row = DECOMPOSITIONS; row->unit != 0; ++row) {
        if (row->unit == unit) {
            return row;
        }
    }
    return nullptr;
}

size_t WriteRtf(const char16_t* units, uint8_t* out)
{
    if (out == nullptr) {
        return RtfSizeBound(units);
    }
    RtfOutput rtf{out};
    const char16_t* u = units;
    bool afterEscape = false;
    while (*u != 0) {
        if (IsSpace(*u)) {
            // After an escape the first space is taken as its delimiter: one more keeps the text's.
            size_t run = Run(u, IsSpace);
            for (size_t i = 0; i < run + (afterEscape ? 1 : 0); ++i) {
                rtf.Byte(' ');
            }
            u += run;
        } else if (IsLineBreak(*u)) {
            rtf.Bytes(RTF_PARAGRAPH_BREAK, RTF_PARAGRAPH_BREAK_LENGTH);
            u += Run(u, IsLineBreak);
        } else if (IsPrintable(*u)) {
            if (IsRtfSyntax(*u)) {
                rtf.Byte('\\');
            } else if (afterEscape && ExtendsControlWord(*u)) {
                rtf.Byte(' ');
            }
            rtf.Byte(static_cast<char>(*u));
            ++u;
        } else {
            if (const Decomposition* row = FindDecomposition(*u)) {
                for (char16_t part : row->units) {
                    if (part != 0) {
                        rtf.Escape(part);
                    }
                }
            } else {
                rtf.Escape(*u);
            }
            ++u;
        }
        afterEscape = IsEscaped(u[-1]);
    }
    rtf.Bytes(RTF_PARAGRAPH_BREAK, RTF_PARAGRAPH_BREAK_LENGTH);
    // The 0 is written after the counted length, so the returned length does not include it.
    out[rtf.length] = 0;
    return rtf.length;
}

uint8_t* MakeRtf(const char16_t* units)
{
    const size_t size = WriteRtf(units, nullptr);
    // CLOSING_BOUND already counts the 0, so the extra byte only adds room.
    auto* body = static_cast<uint8_t*>(CheckedAlloc(size + 1));
    if (body != nullptr) {
        WriteRtf(units, body);
    }
    return body;
}
