#pragma once

#include <string>
#include <string_view>

#include "index/daily_psalms.h"
#include "platform/handles.h"
#include "platform/hebrew_calendar.h"

// "/today": the day's portion of the monthly cycle of Psalms, by today's Hebrew date.

// When set, the date taken as today ("YYYY-MM-DD"), so that a run can be repeated on any day.
constexpr const char* TODAY_VARIABLE = "ORVANEL_TODAY";

// "YYYY-MM-DD" exactly, with a year from 1; whether that day exists is the calendar's to say.
bool ParseCivilDate(std::string_view text, CivilDate* date);

// "YYYY-MM-DD", as ParseCivilDate reads it.
std::string CivilDateText(const CivilDate& date);

// What the user reads about a date the calendar cannot convert (%1 its CivilDateText).
constexpr const char16_t* NO_SUCH_DAY = u"there is no such day: %1";

// The civil date taken as today: TODAY_VARIABLE's when it is set, else the local date. False,
// with the reason in `why`, when the variable holds no date of that form.
bool TodaysCivilDate(CivilDate* date, std::string* why);

// The portion read on a Hebrew date.
PsalmPortion PortionOfHebrewDate(const HebrewDate& date);

// Today's Hebrew date and its portion. False, with the reason in `why`, when today's date is not
// known (see TodaysCivilDate) or the calendar cannot convert it.
bool TodaysPortion(HebrewDate* date, PsalmPortion* portion, std::string* why);

// Start-up with "/today", before the main window exists: the first psalm of today's portion
// becomes current, shown from its top; `start` receives where the portion begins, for
// ShowPsalmVerse once the window shows the psalm. False when today is not known: a line on
// standard error says why, and the reader opens where it was closed.
bool SettleTodaysPortion(PsalmVerse* start);

// The running reader goes to today's portion (a second start asks for it with "/today") and
// names it in the day's banner. When today is not known, a line on standard error says why and
// nothing moves.
void GoToTodaysPortion(WindowHandle window);

// The day's banner over the page of `window`, after start-up went to today's portion; nothing
// when today is not known (SettleTodaysPortion has said why).
void ShowTodaysPortionBanner(WindowHandle window);

// The portion's first and last psalm, with verses where it splits a psalm: "Psalms 1 to 9",
// "Psalm 119, verses 1 to 96", "Psalm 119 from verse 97".
std::string DescribePortion(const PsalmPortion& portion);
