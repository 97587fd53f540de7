// The hand-over's request reading over any bytes another process could send: the input's first
// byte sets the size of the chunks it arrives in, the rest is the stream.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/hand_over.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    size_t chunk = data[0] + size_t{1};
    std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    HandOverLineReader reader;
    for (size_t at = 0; at < stream.size(); at += chunk) {
        bool open = reader.Feed(stream.substr(at, chunk));
        RequireFuzz(open == !reader.Overflowed(), "Feed disagrees with Overflowed");
        while (std::optional<std::string> line = reader.NextLine()) {
            RequireFuzz(line->size() < HAND_OVER_LINE_CAP, "a line over the cap came through");
            RequireFuzz(line->find('\n') == std::string::npos, "a line holds a newline");
            std::optional<HandOverRequest> request = ParseHandOverRequest(*line);
            if (!request) {
                continue;
            }
            std::string again = FormatHandOverRequest(*request);
            RequireFuzz(again == *line + '\n', "a request does not read as it is written");
        }
        if (reader.Overflowed()) {
            break;
        }
    }
    return 0;
}
