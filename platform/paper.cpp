#include "platform/paper.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Territories whose common paper is Letter (as the C library's locales have it).
constexpr std::string_view LETTER_TERRITORIES[] = {"US", "CA", "MX", "PR", "PH", "CL", "CO", "VE", "CR", "GT", "PA", "SV", "NI", "DO"};

constexpr char TERRITORY_MARK = '_';
constexpr size_t TERRITORY_LENGTH = 2;

} // namespace

Paper PaperOfLocale(std::string_view localeName)
{
    const size_t mark = localeName.find(TERRITORY_MARK);
    if (mark == std::string_view::npos) {
        return Paper::A4;
    }
    const size_t end = mark + 1 + TERRITORY_LENGTH;
    if (localeName.size() < end) {
        return Paper::A4;
    }
    const std::string_view territory = localeName.substr(mark + 1, TERRITORY_LENGTH);
    // The territory ends the name or is followed by the code set or the modifier.
    const bool whole = localeName.size() == end || std::string_view(".@").find(localeName[end]) != std::string_view::npos;
    const bool letter = whole && std::find(std::begin(LETTER_TERRITORIES), std::end(LETTER_TERRITORIES), territory) !=
                                     std::end(LETTER_TERRITORIES);
    return letter ? Paper::LETTER : Paper::A4;
}

Paper PaperOfEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != 0) {
            return PaperOfLocale(value);
        }
    }
    return Paper::A4;
}
