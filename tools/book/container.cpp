/*
 * Packs one text into the resource container. The text is compressed, both the text and the
 * compressed body are checked against the 16-bit lengths, and then five big-endian fields are
 * written, followed by the stream.
 */
#include "tools/book/container.h"

#include "store/article_loader.h"
#include "tools/book/lz77_compressor.h"

namespace {

// The packed-length and text-length fields count towards bodyLength together with the stream.
constexpr size_t LENGTH_FIELDS_SIZE = CONTAINER_STREAM_OFFSET - CONTAINER_HEAD_SIZE; // inside the body
constexpr uint16_t LOW_BYTE_MASK = 0xFF;

void AppendBigEndian16(std::vector<uint8_t>& bytes, size_t value)
{
    // High byte first: 0x1234 gives 0x12 and then 0x34. Callers pass only values already checked
    // to fit 16 bits.
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value & LOW_BYTE_MASK));
}

} // namespace

uint16_t ReadBigEndian16At(std::span<const uint8_t> bytes, size_t offset)
{
    // `offset + 1` must lie inside `bytes`.
    return static_cast<uint16_t>((bytes[offset] << 8) | bytes[offset + 1]);
}

bool BuildContainer(uint16_t number, uint16_t numberAgain, std::span<const uint8_t> text, std::vector<uint8_t>& resource,
                    std::string& error)
{
    if (text.empty()) {
        error = "the text is empty";
        return false;
    }
    if (text.size() > CONTAINER_MAX_LENGTH) {
        error = "the text is too long: " + std::to_string(text.size()) + " bytes where at most " +
                std::to_string(CONTAINER_MAX_LENGTH) + " fit";
        return false;
    }
    // The compressed body is checked on its own, because it can fail to fit even when the text
    // fits.
    const std::vector<uint8_t> stream = CompressPalmDoc(text);
    const size_t bodyLength = LENGTH_FIELDS_SIZE + stream.size();
    if (bodyLength > CONTAINER_MAX_LENGTH) {
        error = "the compressed text is too long: " + std::to_string(bodyLength) + " bytes of body where at most " +
                std::to_string(CONTAINER_MAX_LENGTH) + " fit";
        return false;
    }
    // `resource` is changed only after both checks pass, so a failure leaves it as it was.
    resource.clear();
    resource.reserve(CONTAINER_STREAM_OFFSET + stream.size());
    AppendBigEndian16(resource, bodyLength);
    AppendBigEndian16(resource, number);
    AppendBigEndian16(resource, numberAgain);
    AppendBigEndian16(resource, stream.size());
    AppendBigEndian16(resource, text.size());
    resource.insert(resource.end(), stream.begin(), stream.end());
    return true;
}
