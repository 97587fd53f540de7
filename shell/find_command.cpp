/*
 * Runs the command-line search. It reads a pattern and two options from the arguments, rejects
 * characters the book cannot hold and patterns that are too long, reverses the pattern into
 * display order and stores it as letter-code bytes. It then runs FindAll over the book module and
 * prints one line per hit: the place, a tab, then the verse line. It exits with 0 when something
 * is found, 1 when nothing is, and 2 on a usage error.
 */
#include "shell/find_command.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "resources/book_module.h"
#include "search/find_all.h"
#include "search/search_engine.h"
#include "state/app_state.h"

namespace {

constexpr int FIND_EXIT_FOUND = 0;
constexpr int FIND_EXIT_NOTHING = 1;
constexpr int FIND_EXIT_USAGE = 2;
constexpr char16_t FIRST_LETTER = u'\u05D0';
constexpr char16_t LAST_LETTER = u'\u05EA';
constexpr char16_t MAQAF = u'\u05BE';
constexpr char16_t HYPHEN = u'-';

// The book holds Hebrew letters, spaces, hyphens and colons only; anything else would be read as
// some other letter of the code.
bool CanBeFound(char16_t unit)
{
    return (unit >= FIRST_LETTER && unit <= LAST_LETTER) || unit == u' ' || unit == HYPHEN || unit == u':' ||
           unit == PATTERN_ANY_RUN || unit == PATTERN_ANY_BYTE;
}

int Usage(const std::string& why)
{
    std::fprintf(stderr, "orvanel: %s\n%s\n", why.c_str(),
                 FormatTextUtf8(u"usage: orvanel --find PATTERN [--whole-words] [--exact-finals]").c_str());
    return FIND_EXIT_USAGE;
}

} // namespace

int RunFindCommand(int argc, char** argv)
{
    const char* typed = nullptr;
    SearchOptions options = DEFAULT_SEARCH_OPTIONS;
    // Arguments are read from index 2 on.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--whole-words") == 0) {
            options.wholeWords = true;
        } else if (std::strcmp(argv[i], "--exact-finals") == 0) {
            options.foldFinals = false;
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            return Usage(FormatTextUtf8(u"--find does not take %1", {argv[i]}));
        } else if (typed == nullptr) {
            typed = argv[i];
        } else {
            return Usage(FormatTextUtf8(u"--find takes one pattern; quote one with spaces"));
        }
    }
    if (typed == nullptr || typed[0] == 0) {
        return Usage(FormatTextUtf8(u"--find needs a pattern"));
    }
    std::u16string pattern = Utf8ToUtf16(typed);
    for (char16_t& unit : pattern) {
        // Maqaf becomes a hyphen before the check, so it is accepted and matches the book's
        // hyphens.
        unit = unit == MAQAF ? HYPHEN : unit;
        if (!CanBeFound(unit)) {
            return Usage(Utf16ToUtf8(FormatText(u"the book holds no such character: %1", {std::u16string(1, unit)})));
        }
    }
    // The length is counted in UTF-16 units, after the mapping, against the limit of 33.
    if (pattern.size() > static_cast<size_t>(SEARCH_PATTERN_LIMIT)) {
        return Usage(FormatTextUtf8(u"a pattern holds at most %1 characters", {std::to_string(SEARCH_PATTERN_LIMIT)}));
    }
    // Typed in reading order; the book and its patterns are stored in display order.
    std::u16string display(pattern.rbegin(), pattern.rend());
    uint8_t stored[SEARCH_STRING_CAPACITY] = {};
    // stored was zeroed, so the pattern bytes end with a 0 byte.
    StorePattern(display.c_str(), FONT_ASCII_BASE_UNICODE, stored);

    appState.instance = &BOOK_MODULE;
    std::string out;
    // All the output is gathered into one string and written once after the search.
    int hits = FindAll(stored, options, [&out](const uint8_t* article, const FoundHit& hit) {
        out += Utf16ToUtf8(FormatPlace(hit.place));
        out += '\t';
        out += Utf16ToUtf8(VerseLineOfHit(article, hit).text);
        out += '\n';
    });
    std::fwrite(out.data(), 1, out.size(), stdout);
    return hits > 0 ? FIND_EXIT_FOUND : FIND_EXIT_NOTHING;
}
