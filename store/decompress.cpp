/*
 * Expands an article's compressed stream into a buffer of exactly the announced text length.
 * UnCompress allocates the buffer and runs Expand over a StreamReader bounded by packedLength. It
 * keeps the result only when Expand meets no malformed token and the output comes out exactly
 * full. Otherwise it frees the buffer, shows a message and stores LOAD_ERROR_BAD_STREAM.
 */
#include "store/decompress.h"

#include <cstdlib>

#include "platform/message_box.h"

namespace {

constexpr uint8_t LITERAL_RUN_FIRST = 0x01;
constexpr uint8_t LITERAL_RUN_LAST = 0x08;
constexpr uint8_t BACK_REFERENCE_FIRST = 0x80;
constexpr uint8_t SPACE_PAIR_FIRST = 0xC0;
constexpr uint16_t DISTANCE_MASK = 0x7FF;
constexpr int DISTANCE_SHIFT = 3;
constexpr uint16_t LENGTH_MASK = 7;
constexpr int MIN_BACK_REFERENCE_LENGTH = 3;
constexpr uint8_t SPACE_PAIR_XOR = 0x80;
constexpr uint32_t TRAILING_BYTES = 2; // the terminating zero and one spare byte

// A reader over a bounded input that refuses to step past its end.
struct StreamReader {
    const uint8_t* cursor;
    const uint8_t* end;

    bool AtEnd() const { return cursor >= end; }
    uint8_t Take() { return *cursor++; }
};

void ReportBufferError()
{
    ShowMessageBox(nullptr, u"UnCompress() buffer error!", nullptr, MB_OK);
}

// Runs the token loop. Returns false for a stream that is malformed in a way that would read
// or write outside the buffers (a cut-off token, a back-reference before the output's start).
bool Expand(StreamReader& in, uint8_t* outStart, uint8_t*& out, uint8_t* outEnd)
{
    while (out < outEnd && !in.AtEnd()) {
        uint8_t b = in.Take();
        // Bytes 1 to 8 copy that many following bytes unchanged, stopping early when the output is
        // full; byte 0 and bytes 0x09 to 0x7F stand for themselves.
        if (b >= LITERAL_RUN_FIRST && b <= LITERAL_RUN_LAST) {
            for (uint8_t i = 0; i < b && out < outEnd; ++i) {
                if (in.AtEnd()) {
                    return false;
                }
                *out++ = in.Take();
            }
        } else if (b < BACK_REFERENCE_FIRST) {
            *out++ = b;
        } else if (b < SPACE_PAIR_FIRST) {
            if (in.AtEnd()) {
                return false;
            }
            // Two bytes make a back-reference. Bits 3–13 of the word are the distance back into
            // the output, and the low three bits are the length less 3. Example: 0x80 0x51 gives
            // the word 0x8051, distance 10, length 4.
            uint16_t word = static_cast<uint16_t>((b << 8) | in.Take());
            uint32_t distance = (word >> DISTANCE_SHIFT) & DISTANCE_MASK;
            uint32_t length = (word & LENGTH_MASK) + MIN_BACK_REFERENCE_LENGTH;
            if (distance == 0 || distance > static_cast<uint32_t>(out - outStart)) {
                return false;
            }
            // The copy goes byte by byte, so a distance shorter than the length repeats recent
            // output: distance 1 with length 5 writes the last byte five times.
            for (uint32_t i = 0; i < length && out < outEnd; ++i) {
                *out = *(out - distance);
                ++out;
            }
        } else {
            *out++ = ' ';
            // A byte from 0xC0 up has already written a space. Its second character is the byte
            // with the top bit flipped (0xE1 gives 0x61), dropped when the space filled the
            // output.
            if (out < outEnd) {
                *out++ = b ^ SPACE_PAIR_XOR;
            }
        }
    }
    return true;
}

} // namespace

uint8_t* UnCompress(const PackedStream& packedStream, int* errorOut)
{
    if (packedStream.textLength == 0) {
        if (errorOut != nullptr) {
            *errorOut = LOAD_ERROR_NO_TEXT;
        }
        return nullptr;
    }
    auto* buffer = static_cast<uint8_t*>(std::malloc(size_t{packedStream.textLength} + TRAILING_BYTES));
    if (buffer == nullptr) {
        if (errorOut != nullptr) {
            *errorOut = LOAD_ERROR_NO_DATA;
        }
        return nullptr;
    }
    uint8_t* out = buffer;
    uint8_t* outEnd = buffer + packedStream.textLength;
    StreamReader in{packedStream.source, packedStream.source + packedStream.packedLength};

    // A stream that ends before textLength bytes fails here; input left over once the output is
    // full is not read.
    if (!Expand(in, buffer, out, outEnd) || out != outEnd) {
        std::free(buffer);
        ReportBufferError();
        if (errorOut != nullptr) {
            *errorOut = LOAD_ERROR_BAD_STREAM;
        }
        return nullptr;
    }
    *outEnd = 0;
    return buffer;
}
