#pragma once

#include <string>

#include "index/daily_psalms.h"
#include "platform/handles.h"
#include "platform/hebrew_calendar.h"
#include "store/places.h"

// The day's banner: after "/today" or Ctrl+T, the Hebrew date and the day's portion stand over
// the bottom of the page in the heading banner's style, until a key or a few seconds go by.

// How long the banner stays unless a key takes it away first.
constexpr unsigned TODAYS_BANNER_MILLISECONDS = 6000;
// The main window's timer that takes it away.
constexpr unsigned TODAYS_BANNER_TIMER = 1;

// "כ״ו כסלו תשפ״ה": the day and the year, its thousands left out, in Hebrew numerals with geresh
// or gershayim; in a leap year "אדר א׳" and "אדר ב׳".
std::u16string HebrewDateText(const HebrewDate& date);

// The portion's first and last place as FormatPlace writes them, the book named once:
// "תהלים א – ט", "תהלים קיט:צז – קיט:קעו". When either end falls inside a psalm both name
// verses; the last verse of a whole psalm is counted by `verseCount`.
std::u16string PortionText(const PsalmPortion& portion, VerseCounter verseCount = ArticleVerseCount);

// "<date> · <portion>".
std::u16string TodaysBannerText(const HebrewDate& date, const PsalmPortion& portion,
                                VerseCounter verseCount = ArticleVerseCount);

// Puts the banner over the page of the main window `window` and starts its timer.
void ShowTodaysBanner(WindowHandle window, const std::u16string& text);

// Draws the banner again while it is up, over a page just painted.
void RedrawTodaysBanner();

// Takes the banner away while it is up: the timer stops and, with `repaint`, the page is painted
// without it (a caller about to paint the page anyway passes false).
void DropTodaysBanner(WindowHandle window, bool repaint);

// The text of the banner up, empty when none is.
const std::u16string& TodaysBannerShown();
