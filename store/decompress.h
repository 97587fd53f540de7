#pragma once

#include <cstdint>

// The compressed body of an article resource, handed from the container reader to UnCompress.
struct PackedStream {
    const uint8_t* source;  // first byte of the PalmDoc LZ77 stream
    uint32_t packedLength;  // bytes of stream to read at most
    uint32_t textLength;    // bytes of text to produce exactly
};

// Failure codes of the loader, stored through its optional error pointer.
constexpr int LOAD_ERROR_NO_RESOURCE = 1;   // no resource of that number
constexpr int LOAD_ERROR_NO_DATA = 2;       // empty or unloadable resource, or no memory for the output
constexpr int LOAD_ERROR_BAD_CONTAINER = 3; // a container too short, or lengths that reach past it
constexpr int LOAD_ERROR_NO_TEXT = 4;       // the stream announces no text
constexpr int LOAD_ERROR_BAD_STREAM = 5;    // the compressed stream does not make the announced text

// Decompresses into a new buffer of textLength + 2 bytes from malloc, with a 0 at textLength.
// The caller frees it with free(). Returns null on failure and stores the code in errorOut
// (when given); a stream that cannot produce textLength bytes also shows "UnCompress() buffer error!".
uint8_t* UnCompress(const PackedStream& packedStream, int* errorOut);
