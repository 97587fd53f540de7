/*
 * Turns a template into text. The installed lookup, when there is one, gives the template as the
 * interface speaks it, and Fill then puts each argument in place of its %N mark. FormatTextUtf8
 * converts the looked-up template to UTF-8 before filling, so UTF-8 arguments go in unchanged.
 * SetTextLookup swaps the one lookup that both share and returns the one it replaced.
 */
#include <string>
#include <string_view>

#include "platform/text_encoding.h"
#include "platform/translation.h"

namespace {

constexpr char16_t PLACEHOLDER_MARK = u'%';

TextLookup installedLookup = nullptr;

// The template as the interface speaks it.
std::u16string Looked(std::u16string_view source)
{
    return installedLookup != nullptr ? installedLookup(source) : std::u16string(source);
}

// `text` with %N replaced by arguments[N - 1]; a mark without an argument stays as written.
template <typename Char, typename Argument>
std::basic_string<Char> Fill(std::basic_string_view<Char> text, std::initializer_list<Argument> arguments)
{
    std::basic_string<Char> filled;
    for (size_t at = 0; at < text.size(); ++at) {
        const Char unit = text[at];
        // Only one digit after the mark is read, so %1 to %9 reach the first nine arguments: "%10"
        // gives argument 1 followed by "0", and "%0" or a "%" at the very end stay as written.
        if (unit == static_cast<Char>(PLACEHOLDER_MARK) && at + 1 < text.size() && text[at + 1] >= '1' &&
            text[at + 1] <= '9') {
            const size_t index = static_cast<size_t>(text[at + 1] - '1');
            // With two arguments "%3" is kept as written, mark and digit both.
            if (index < arguments.size()) {
                filled += *(arguments.begin() + index);
                ++at;
                continue;
            }
        }
        filled += unit;
    }
    return filled;
}

} // namespace

std::u16string FormatText(std::u16string_view source, std::initializer_list<std::u16string_view> arguments)
{
    const std::u16string looked = Looked(source);
    return Fill(std::u16string_view(looked), arguments);
}

std::string FormatTextUtf8(std::u16string_view source, std::initializer_list<std::string_view> arguments)
{
    const std::string looked = Utf16ToUtf8(Looked(source));
    return Fill(std::string_view(looked), arguments);
}

TextLookup SetTextLookup(TextLookup lookup)
{
    TextLookup previous = installedLookup;
    installedLookup = lookup;
    return previous;
}
