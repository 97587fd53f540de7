#pragma once

#include <cstddef>
#include <cstdint>

// The RTF of an article's text: one right-to-left Hebrew document, and the pieces that join
// appended articles into it. Texts are 8-bit; each ends in CR LF.

// One font (David, Hebrew charset and code page), black, white and red, a right-to-left document
// and paragraph, right alignment, 10 points, no substitute characters after a \u escape.
constexpr char RTF_HEADER[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset177\\cpg1255 David;}}"
    "{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;}"
    "\\rtldoc\\pard\\rtlpar\\qr\\lang1033\\f0\\fs20\\uc0\r\n";
// A centred line of five bold red stars in 36 points and two empty paragraphs, then right
// alignment, 10 points and black again.
constexpr char RTF_SEPARATOR[] = "\\qc\\cf2\\fs72\\b*  *  *  *  *\\b0\\par\\par\\qr\\fs20\\cf0\r\n";
// The group an appended article goes in, so that it reads the same whatever the document before it
// left in force: a fresh right-to-left paragraph, plain characters and no substitute characters
// after a \u escape (a document from another program counts one, and would swallow our spaces).
constexpr char RTF_CONTINUATION_OPEN[] = "{\\pard\\plain\\rtlpar\\qr\\uc0\r\n";
constexpr char RTF_CONTINUATION_CLOSE[] = "}";
constexpr char RTF_PARAGRAPH_BREAK[] = "\\par\\par\r\n";
constexpr char RTF_CLOSE[] = "}\r\n";

constexpr size_t RTF_HEADER_LENGTH = sizeof(RTF_HEADER) - 1;
constexpr size_t RTF_SEPARATOR_LENGTH = sizeof(RTF_SEPARATOR) - 1;
constexpr size_t RTF_CONTINUATION_OPEN_LENGTH = sizeof(RTF_CONTINUATION_OPEN) - 1;
constexpr size_t RTF_CONTINUATION_CLOSE_LENGTH = sizeof(RTF_CONTINUATION_CLOSE) - 1;
constexpr size_t RTF_PARAGRAPH_BREAK_LENGTH = sizeof(RTF_PARAGRAPH_BREAK) - 1;
constexpr size_t RTF_CLOSE_LENGTH = sizeof(RTF_CLOSE) - 1;

// A presentation form and the code points it is written as; `units[2]` is 0 when there are two.
struct Decomposition {
    char16_t unit;
    char16_t units[3];
};

constexpr size_t DECOMPOSITION_ROWS = 27;
extern const Decomposition DECOMPOSITIONS[DECOMPOSITION_ROWS + 1]; // ended by a row with unit 0

// The row of `unit`, or null when it is written as itself.
const Decomposition* FindDecomposition(char16_t unit);

// Writes the RTF body of the NUL-terminated `units` into `out`, ended by a paragraph break and a
// 0 byte; returns the bytes written without the 0. Spaces, printable ASCII and line breaks stay
// text, everything else becomes \u escapes. With `out` null nothing is written and the result is
// a bound of at least the written length + 1.
size_t WriteRtf(const char16_t* units, uint8_t* out);

// The RTF body in a new NUL-terminated buffer from CheckedAlloc, or null when memory ran out.
uint8_t* MakeRtf(const char16_t* units);
