#pragma once

#include <string_view>

// The paper a document is set on when no printer says otherwise: the locale's.

enum class Paper { A4, LETTER };

// The paper of a locale named as POSIX names them ("en_US.UTF-8", "fr_CA", "he_IL@euro", "C"):
// Letter in the countries that use it (the United States, Canada and their neighbours in the
// Americas that follow them), A4 everywhere else and for names without a country.
Paper PaperOfLocale(std::string_view localeName);

// The paper of the locale the process runs in for paper sizes: the first of LC_ALL, LC_PAPER and
// LANG that is set and not empty.
Paper PaperOfEnvironment();
