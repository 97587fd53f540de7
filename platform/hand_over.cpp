/*
 * Parses and formats the one-line requests of the hand-over protocol and cuts incoming bytes into
 * such lines. ParseHandOverRequest matches the whole line against the fixed words and reads the
 * numbers of "go" and "send" through ParseDecimal; FormatHandOverRequest writes the same forms
 * back, each with its newline. GO carries its three numbers packed into wParam by PackVerses,
 * which UnpackVerses reverses. HandOverLineReader keeps unread bytes in buffered_ and, once a line
 * outgrows HAND_OVER_LINE_CAP, drops them and refuses everything after.
 */
#include "platform/hand_over.h"

#include <charconv>

namespace {

constexpr std::string_view RELATION_WORD = "relation";
constexpr std::string_view FOREGROUND_WORD = "foreground";
constexpr std::string_view SEND_WORD = "send ";
constexpr std::string_view GO_WORD = "go ";
constexpr int FIRST_VERSE_SHIFT = 16;
constexpr int LAST_VERSE_SHIFT = 24;
constexpr uintptr_t BYTE_MASK = 0xFF;
constexpr uintptr_t ARTICLE_MASK = 0xFFFF;
constexpr char LINE_END = '\n';
constexpr char WORD_SEPARATOR = ' ';

// A decimal number in its one plain spelling (digits only, no sign, no leading zero) that fits T.
template <typename T>
std::optional<T> ParseDecimal(std::string_view text)
{
    // Refuses an empty text, a text that does not start with a digit, and a leading zero such as
    // "07"; "0" alone passes.
    if (text.empty() || text.front() < '0' || text.front() > '9' || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports an error when the number does not fit T, so "256" fails for uint8_t; a
    // stop before the end, as in "12x", fails as well.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "A F L" after the word: three plain decimals that fit their fields, one space between.
std::optional<HandOverRequest> ParseGo(std::string_view numbers)
{
    // Splits at the first two spaces, so "3 1 5" gives "3", "1" and "5". A double space leaves an
    // empty field, and a third space leaves a field such as "5 6"; ParseDecimal refuses both.
    size_t first = numbers.find(WORD_SEPARATOR);
    size_t second = first == std::string_view::npos ? first : numbers.find(WORD_SEPARATOR, first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<uint16_t> article = ParseDecimal<uint16_t>(numbers.substr(0, first));
    std::optional<uint8_t> firstVerse = ParseDecimal<uint8_t>(numbers.substr(first + 1, second - first - 1));
    std::optional<uint8_t> lastVerse = ParseDecimal<uint8_t>(numbers.substr(second + 1));
    if (!article || !firstVerse || !lastVerse) {
        return std::nullopt;
    }
    // The message number stays 0 for GO; the three numbers travel in wParam only.
    return HandOverRequest{HandOverVerb::GO, 0, PackVerses({*article, *firstVerse, *lastVerse})};
}

} // namespace

uintptr_t PackVerses(VerseNumbers verses)
{
    // Article in bits 0 to 15, first verse in 16 to 23, last verse in 24 to 31: article 12 with
    // verses 3 and 7 gives 12 | 3 << 16 | 7 << 24 = 0x0703000C.
    return uintptr_t{verses.article} | (uintptr_t{verses.firstVerse} << FIRST_VERSE_SHIFT) |
           (uintptr_t{verses.lastVerse} << LAST_VERSE_SHIFT);
}

VerseNumbers UnpackVerses(uintptr_t wParam)
{
    // Bits above 31 are ignored, so every wParam unpacks into some numbers.
    return {static_cast<uint16_t>(wParam & ARTICLE_MASK), static_cast<uint8_t>((wParam >> FIRST_VERSE_SHIFT) & BYTE_MASK),
            static_cast<uint8_t>((wParam >> LAST_VERSE_SHIFT) & BYTE_MASK)};
}

std::optional<HandOverRequest> ParseHandOverRequest(std::string_view line)
{
    // The comparison is exact: "relation " with a trailing space, or a line still ending in "\r",
    // matches none of the forms.
    if (line == RELATION_WORD) {
        return HandOverRequest{HandOverVerb::RELATION, 0, 0};
    }
    if (line == FOREGROUND_WORD) {
        return HandOverRequest{HandOverVerb::FOREGROUND, 0, 0};
    }
    if (line.starts_with(GO_WORD)) {
        return ParseGo(line.substr(GO_WORD.size()));
    }
    if (!line.starts_with(SEND_WORD)) {
        return std::nullopt;
    }
    std::string_view numbers = line.substr(SEND_WORD.size());
    // Only the first space splits, so "send 5 6 7" leaves "6 7" as wParam, which ParseDecimal
    // refuses.
    size_t separator = numbers.find(WORD_SEPARATOR);
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<unsigned> message = ParseDecimal<unsigned>(numbers.substr(0, separator));
    // wParam is read at the full width of uintptr_t, so on a 64-bit build it may exceed 32 bits.
    std::optional<uintptr_t> wParam = ParseDecimal<uintptr_t>(numbers.substr(separator + 1));
    if (!message || !wParam) {
        return std::nullopt;
    }
    return HandOverRequest{HandOverVerb::SEND, *message, *wParam};
}

std::string FormatHandOverRequest(const HandOverRequest& request)
{
    switch (request.verb) {
    // RELATION and FOREGROUND write neither message nor wParam.
    case HandOverVerb::RELATION: return std::string(RELATION_WORD) + LINE_END;
    case HandOverVerb::FOREGROUND: return std::string(FOREGROUND_WORD) + LINE_END;
    case HandOverVerb::GO: {
        VerseNumbers verses = UnpackVerses(request.wParam);
        return std::string(GO_WORD) + std::to_string(verses.article) + WORD_SEPARATOR +
               std::to_string(verses.firstVerse) + WORD_SEPARATOR + std::to_string(verses.lastVerse) + LINE_END;
    }
    // SEND leaves the switch for the return below, which also serves any value outside the enum.
    case HandOverVerb::SEND: break;
    }
    return std::string(SEND_WORD) + std::to_string(request.message) + WORD_SEPARATOR +
           std::to_string(request.wParam) + LINE_END;
}

// A linear scan in which the number and wParam must both match, so an entry {M, 0} does not accept
// {M, 1}.
bool IsAcceptedMessage(std::span<const RemoteMessage> accepted, unsigned message, uintptr_t wParam)
{
    for (const RemoteMessage& entry : accepted) {
        if (entry.message == message && entry.wParam == wParam) {
            return true;
        }
    }
    return false;
}

bool HandOverLineReader::Feed(std::string_view bytes)
{
    if (overflowed_) {
        return false;
    }
    buffered_.append(bytes);
    // Only the line still open can outgrow the cap; whole lines wait for NextLine.
    size_t lastEnd = buffered_.rfind(LINE_END);
    size_t openStart = lastEnd == std::string::npos ? 0 : lastEnd + 1;
    // The open line is counted without its newline, so 64 bytes already overflow: with their
    // newline they would exceed the cap, hence >= rather than >.
    if (buffered_.size() - openStart >= HAND_OVER_LINE_CAP) {
        overflowed_ = true;
        // Clearing also drops whole lines still waiting, so NextLine returns nothing more.
        buffered_.clear();
        return false;
    }
    return true;
}

std::optional<std::string> HandOverLineReader::NextLine()
{
    size_t end = buffered_.find(LINE_END);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    // A long line followed in the same Feed by a later newline was never measured by Feed, which
    // looks only past the last newline. Here end + 1 counts the newline, so 63 bytes plus newline
    // (64) pass and 64 bytes plus newline fail.
    if (end + 1 > HAND_OVER_LINE_CAP) {
        overflowed_ = true;
        buffered_.clear();
        return std::nullopt;
    }
    std::string line = buffered_.substr(0, end);
    // Erasing the line with its newline leaves the next line at the front of the buffer.
    buffered_.erase(0, end + 1);
    return line;
}
