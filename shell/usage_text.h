#pragma once

#include <string_view>

// What --help prints, an entry a command, each ended by a line feed. Each entry is translated as
// a whole, so a command added here shows in English until the translation has it.
inline constexpr std::u16string_view USAGE_ENTRIES[] = {
    u"usage: orvanel [/today]           /today: open at the day's psalms of the monthly cycle\n",
    u"       orvanel --close            close the running reader, its settings saved\n",
    u"       orvanel --render N --out FILE.png [--size WxH] [--font FACE:SIZE] [--top ROW]\n"
    u"               [--select START:END] [--night]   paint article N's page into a PNG\n",
    u"       orvanel --today [YYYY-MM-DD] print the Hebrew date and the psalms of the day\n",
    u"       orvanel --go PLACE         open at a place (\"משלי ג ה\", \"Ps 23:1-3\"), or send the\n"
    u"                                  running reader there; exit 2 for a place it cannot read\n",
    u"       orvanel --find PATTERN [--whole-words] [--exact-finals]\n"
    u"               print every verse where PATTERN occurs (* any run, ? any one letter):\n"
    u"               PLACE<TAB>verse; exit 0 found, 1 nothing found, 2 a pattern it cannot take\n",
    u"       orvanel --pdf PLACE --out FILE.pdf\n"
    u"               set a chapter, a run of verses or of chapters (\"תהלים כג-כד\") as the page\n"
    u"               shows it into a PDF on the locale's paper; exit 1 not written, 2 a bad place\n",
    u"       orvanel --export-notes FILE   write every note to FILE: Markdown (.md) or HTML (.html)\n",
    u"       orvanel --import-notes FILE.md  add the notes of a Markdown export not there already\n",
    u"       orvanel --help | --version\n"
    u"environment: ORVANEL_TODAY=YYYY-MM-DD  the day /today and --today take as today\n"
    u"             XDG_DATA_HOME=DIR  the notes are kept in DIR/Quillfen/Orvanel/notes.sqlite\n",
};
