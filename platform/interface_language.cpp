/*
 * Picks the interface language from locale variables. The LANGUAGE list is read entry by entry,
 * and its first Hebrew or English entry decides. Failing that, the first set one of LC_ALL,
 * LC_MESSAGES and LANG decides: Hebrew, or else English. InterfaceLanguageOfEnvironment feeds it
 * the process environment.
 */
#include <cstdlib>
#include <string_view>

#include "platform/translation.h"

namespace {

constexpr char LIST_SEPARATOR = ':';

bool Set(const char* value) { return value != nullptr && value[0] != 0; }

// A locale names the language when the code is its whole start and is followed by nothing or by a
// territory, code set or modifier mark: "he_IL.UTF-8" names "he", while "hebrew" does not.
bool NamesLanguage(std::string_view locale, std::string_view code)
{
    return locale.substr(0, code.size()) == code &&
           (locale.size() == code.size() || std::string_view("_.@").find(locale[code.size()]) != std::string_view::npos);
}

bool IsHebrew(std::string_view locale) { return NamesLanguage(locale, "he") || NamesLanguage(locale, "iw"); }

} // namespace

InterfaceLanguage InterfaceLanguageOf(const char* language, const char* lcAll, const char* lcMessages,
                                      const char* lang)
{
    if (Set(language)) {
        std::string_view list = language;
        // Entries in other languages are skipped, and so is an empty entry (from "::"), since it
        // matches neither code.
        while (!list.empty()) {
            const size_t end = list.find(LIST_SEPARATOR);
            const std::string_view entry = list.substr(0, end);
            if (IsHebrew(entry)) {
                return InterfaceLanguage::HEBREW;
            }
            if (NamesLanguage(entry, "en")) {
                return InterfaceLanguage::ENGLISH;
            }
            list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        }
    }
    // Unlike a LANGUAGE entry, a set variable decides even when it names a third language: "fr_FR"
    // gives English.
    for (const char* locale : {lcAll, lcMessages, lang}) {
        if (Set(locale)) {
            return IsHebrew(locale) ? InterfaceLanguage::HEBREW : InterfaceLanguage::ENGLISH;
        }
    }
    return InterfaceLanguage::ENGLISH;
}

InterfaceLanguage InterfaceLanguageOfEnvironment()
{
    return InterfaceLanguageOf(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}
