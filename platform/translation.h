#pragma once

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
