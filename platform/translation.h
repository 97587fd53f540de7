#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The language the interface speaks. The resource script's English texts are the source texts:
// under a Hebrew interface each is looked up in the translation compiled into the program, and a
// text without a translation shows as written. Nothing stored (settings, names) ever changes.

enum class InterfaceLanguage { ENGLISH, HEBREW };

// The language a locale's environment asks for: the first entry of LANGUAGE (a list joined by
// colons) that names Hebrew or English, else the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty; Hebrew for "he" or the old "iw" with or without a country, English for every
// other. Null or empty arguments count as unset.
InterfaceLanguage InterfaceLanguageOf(const char* language, const char* lcAll, const char* lcMessages,
                                      const char* lang);

// The same from this process's environment.
InterfaceLanguage InterfaceLanguageOfEnvironment();

// The language in use: the environment's until SetInterfaceLanguage chooses.
InterfaceLanguage CurrentInterfaceLanguage();
void SetInterfaceLanguage(InterfaceLanguage language);

// `english` in the language in use. A text without a translation of its own is looked up once
// more with each run of characters that starts with a digit ("1.84a", "23") as %1, %2, ... and
// the runs put back into the translation ("Version 1.84a" through "Version %1").
std::u16string TranslateText(std::u16string_view english);

// Whether the Hebrew translation holds `english` (directly or through its numbered form).
bool HasHebrewTranslation(std::u16string_view english);

// Texts put together at run time. `source` is the English template, with %1, %2, ... (up to %9)
// where the arguments go ("unknown book: %1"); it is looked up as a whole in the language in use,
// and the arguments are put into what the lookup answers, in one pass (an argument's own "%1"
// stays as it is). Every layer may compose its messages so: until the host installs its lookup,
// and always under an English interface, the template itself is filled.
std::u16string FormatText(std::u16string_view source, std::initializer_list<std::u16string_view> arguments = {});

// The same for UTF-8 text (paths, system messages): the arguments go in byte for byte.
std::string FormatTextUtf8(std::u16string_view source, std::initializer_list<std::string_view> arguments = {});

// The lookup FormatText asks: TranslateText, installed by the host before any text is composed.
// Returns the previous lookup; null goes back to the templates as written.
using TextLookup = std::u16string (*)(std::u16string_view source);
TextLookup SetTextLookup(TextLookup lookup);
