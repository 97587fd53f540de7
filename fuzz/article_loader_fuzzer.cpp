// The article loader over any resource: the input is the bytes of article 1's resource, container
// head and all, as the program's resource table would hold them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz/fuzz_support.h"
#include "platform/resources.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/decompress.h"

constexpr int ARTICLE = 1;
// The text's length is big-endian, two bytes past the container head. The check below reads it
// from there.
constexpr size_t TEXT_LENGTH_OFFSET = CONTAINER_HEAD_SIZE + 2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static makes the silencing hook get installed once per process, not once per input.
    static const bool quiet = SilenceMessageBoxes();
    (void)quiet;
    // LoadArticle looks up resources through appState.instance, so a one-entry module there makes
    // the input article 1's resource.
    const ResourceEntry entry{ARTICLE_RESOURCE_BASE + ARTICLE, RESOURCE_TYPE_RCDATA, data, static_cast<uint32_t>(size)};
    ResourceModule module{};
    module.entries = std::span<const ResourceEntry>(&entry, 1);
    appState.instance = &module;

    int error = 0;
    uint8_t* text = LoadArticle(ARTICLE, &error);
    // This is cleared before the checks, because the module lives on this call's stack and must
    // not stay reachable through appState.
    appState.instance = nullptr;
    if (text != nullptr) {
        RequireFuzz(error == 0, "success with a failure code");
        RequireFuzz(size > TEXT_LENGTH_OFFSET + 1, "a text from a resource too short to name its length");
        // The high byte comes first. The loaded text must hold its NUL exactly at that length.
        const size_t textLength = (size_t{data[TEXT_LENGTH_OFFSET]} << 8) | data[TEXT_LENGTH_OFFSET + 1];
        RequireFuzz(text[textLength] == 0, "the text does not end with a zero");
        std::free(text);
    } else {
        // Any failure must report a code inside the loader's error range.
        RequireFuzz(error >= LOAD_ERROR_NO_RESOURCE && error <= LOAD_ERROR_BAD_STREAM, "failure without a code");
    }
    return 0;
}
