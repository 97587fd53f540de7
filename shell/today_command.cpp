/*
 * Implements the --today command line: the date comes from the third argument or, without one,
 * from TodaysCivilDate. It is converted to a Hebrew date and printed with the portion
 * DescribePortion gives for it. Each failure writes one line to standard error and returns the
 * usage code.
 */
#include "shell/today_command.h"

#include <cstdio>
#include <string>

#include "platform/hebrew_calendar.h"
#include "platform/translation.h"
#include "shell/todays_portion.h"

namespace {

constexpr int TODAY_EXIT_OK = 0;
constexpr int TODAY_EXIT_USAGE = 2;
constexpr int ARGC_WITHOUT_DATE = 2;
constexpr int ARGC_WITH_DATE = 3;

} // namespace

// argv[1] is the command itself, so argc 2 means no date and argc 3 means a date in argv[2].
int RunTodayCommand(int argc, char** argv)
{
    if (argc > ARGC_WITH_DATE) {
        std::fprintf(stderr, "orvanel: %s\n",
                     FormatTextUtf8(u"--today takes one date at most: --today [YYYY-MM-DD]").c_str());
        return TODAY_EXIT_USAGE;
    }
    CivilDate civil{};
    std::string why;
    if (argc == ARGC_WITHOUT_DATE) {
        if (!TodaysCivilDate(&civil, &why)) {
            std::fprintf(stderr, "orvanel: %s\n", why.c_str());
            return TODAY_EXIT_USAGE;
        }
    } else if (!ParseCivilDate(argv[2], &civil)) {
        std::fprintf(stderr, "orvanel: %s\n",
                     FormatTextUtf8(u"not a date of the form YYYY-MM-DD: \"%1\"", {argv[2]}).c_str());
        return TODAY_EXIT_USAGE;
    }
    HebrewDate hebrew{};
    if (!HebrewDateOfCivilDate(civil, &hebrew)) {
        std::fprintf(stderr, "orvanel: %s\n", FormatTextUtf8(NO_SUCH_DAY, {CivilDateText(civil)}).c_str());
        return TODAY_EXIT_USAGE;
    }
    // The first line is the calendar's own text for the date with its day and month length; the
    // second is the portion in English words.
    std::printf("%s (day %d of a month of %d days)\n%s\n", hebrew.text.c_str(), hebrew.day, hebrew.monthLength,
                DescribePortion(PortionOfHebrewDate(hebrew)).c_str());
    return TODAY_EXIT_OK;
}
