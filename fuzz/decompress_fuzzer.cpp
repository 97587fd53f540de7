// The decompressor over any stream: the input's first two bytes (big-endian) are the text length
// the stream must produce, the rest is the stream, as a container hands them over.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "store/decompress.h"

constexpr size_t LENGTH_BYTES = 2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = SilenceMessageBoxes();
    (void)quiet;
    if (size < LENGTH_BYTES) {
        return 0;
    }
    PackedStream stream{};
    stream.textLength = static_cast<uint32_t>((data[0] << 8) | data[1]);
    stream.source = data + LENGTH_BYTES;
    stream.packedLength = static_cast<uint32_t>(size - LENGTH_BYTES);
    int error = 0;
    uint8_t* text = UnCompress(stream, &error);
    if (text != nullptr) {
        RequireFuzz(text[stream.textLength] == 0, "the text does not end with a zero");
        RequireFuzz(error == 0, "success with a failure code");
        std::free(text);
    } else {
        RequireFuzz(error >= LOAD_ERROR_NO_RESOURCE && error <= LOAD_ERROR_BAD_STREAM, "failure without a code");
    }
    return 0;
}
