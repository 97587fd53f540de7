/*
 * Turns an article number into decompressed text. LoadArticle finds the resource numbered
 * ARTICLE_RESOURCE_BASE plus the article number and checks that the six-byte head and the body
 * length it announces fit inside the resource. It then hands the body to UnpackContainer, which
 * reads two big-endian lengths, checks the packed length against the body and lets UnCompress
 * build the text. Each failure stores one LOAD_ERROR code through the optional pointer and returns
 * null.
 */
#include "store/article_loader.h"

#include "platform/resources.h"
#include "state/app_state.h"
#include "store/decompress.h"

namespace {

constexpr uint16_t MIN_BODY_LENGTH = 5;
constexpr int STREAM_OFFSET_IN_BODY = 4;

uint16_t ReadBigEndian16(const uint8_t* bytes)
{
    // Most significant byte first: the bytes 0x01 0x2C read as 300.
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

void StoreError(int* errorOut, int code)
{
    if (errorOut != nullptr) {
        *errorOut = code;
    }
}

} // namespace

uint8_t* UnpackContainer(const uint8_t* body, uint16_t bodyLength, int* errorOut, uint32_t* textLength)
{
    if (bodyLength < MIN_BODY_LENGTH) {
        StoreError(errorOut, LOAD_ERROR_BAD_CONTAINER);
        return nullptr;
    }
    PackedStream stream{};
    // Body bytes 0–1 hold the packed length, bytes 2–3 the text length, and the stream starts at
    // byte 4. A body of 10 bytes therefore allows at most 6 packed bytes.
    stream.packedLength = ReadBigEndian16(body);
    // A stream said to reach past the body would be read beyond the resource.
    if (stream.packedLength == 0 || stream.packedLength > static_cast<uint32_t>(bodyLength - STREAM_OFFSET_IN_BODY)) {
        StoreError(errorOut, LOAD_ERROR_BAD_CONTAINER);
        return nullptr;
    }
    stream.textLength = ReadBigEndian16(body + 2);
    stream.source = body + STREAM_OFFSET_IN_BODY;
    uint8_t* text = UnCompress(stream, errorOut);
    if (text != nullptr && textLength != nullptr) {
        *textLength = stream.textLength;
    }
    return text;
}

uint8_t* LoadArticle(int number, int* errorOut, uint32_t* textLength)
{
    if (number < 1) {
        return nullptr;
    }
    // Article 5 is resource 1005; the cast keeps the identifier in 16 bits.
    auto id = static_cast<uint16_t>(ARTICLE_RESOURCE_BASE + number);
    const ResourceEntry* resource = FindResourceEntry(appState.instance, id, RESOURCE_TYPE_RCDATA);
    if (resource == nullptr) {
        StoreError(errorOut, LOAD_ERROR_NO_RESOURCE);
        return nullptr;
    }
    uint32_t size = SizeofResourceEntry(resource);
    const uint8_t* bytes = LoadResourceEntry(resource);
    if (size == 0 || bytes == nullptr) {
        StoreError(errorOut, LOAD_ERROR_NO_DATA);
        return nullptr;
    }
    // The container's lengths are trusted only as far as the resource reaches.
    if (size < uint32_t{CONTAINER_HEAD_SIZE + MIN_BODY_LENGTH}) {
        StoreError(errorOut, LOAD_ERROR_BAD_CONTAINER);
        return nullptr;
    }
    uint16_t bodyLength = ReadBigEndian16(bytes);
    // Bytes 0–1 of the head give the body length, which may not reach past the resource's end; a
    // 20-byte resource allows a body of at most 14 bytes.
    if (bodyLength > size - CONTAINER_HEAD_SIZE) {
        StoreError(errorOut, LOAD_ERROR_BAD_CONTAINER);
        return nullptr;
    }
    return UnpackContainer(bytes + CONTAINER_HEAD_SIZE, bodyLength, errorOut, textLength);
}
