#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "platform/handles.h"

// The Psalms read in a monthly cycle by the day of the Hebrew month: the 150 psalms in 30 daily
// portions. In a month of 29 days, day 29 reads the portions of days 29 and 30.

// A place in the Psalms: a psalm and one of its verses, as the book numbers them.
struct PsalmVerse {
    uint16_t psalm;
    uint16_t verse;

    // In the book's order.
    auto operator<=>(const PsalmVerse&) const = default;
};

constexpr int PSALM_COUNT = 150;
constexpr int PORTION_DAYS = 30;
// The psalms are the book's first articles.
constexpr uint16_t FIRST_PSALM_ARTICLE = 1;

// Where each day's portion begins, day 1 first. A portion runs up to where the next one begins;
// the last one to the end of the Psalms.
constexpr std::array<PsalmVerse, PORTION_DAYS> DAILY_PORTION_STARTS = {{
    {1, 1},   {10, 1},  {18, 1},  {23, 1},  {29, 1},  {35, 1},   {39, 1},  {44, 1},  {49, 1},  {55, 1},
    {60, 1},  {66, 1},  {69, 1},  {72, 1},  {77, 1},  {79, 1},   {83, 1},  {88, 1},  {90, 1},  {97, 1},
    {104, 1}, {106, 1}, {108, 1}, {113, 1}, {119, 1}, {119, 97}, {120, 1}, {135, 1}, {140, 1}, {145, 1},
}};

// Past the last psalm: where the last portion ends.
constexpr PsalmVerse PAST_THE_PSALMS = {PSALM_COUNT + 1, 1};

// A day's reading: from `first` up to, not including, `end`.
struct PsalmPortion {
    PsalmVerse first;
    PsalmVerse end;
};

// The portion of day `day` of a month of `monthLength` days. Days outside 1 to 30 and lengths
// other than 29 and 30 are brought inside them.
PsalmPortion PortionOfDay(int day, int monthLength);

// The article that holds psalm `psalm` (1 to 150).
uint16_t PsalmArticle(uint16_t psalm);

// The view already shows `start`'s psalm: a place inside it (past verse 1) is brought to the top
// row, and the page repainted. 0 when the view shows the place, 1 when there is no view or the
// verse is not in its text.
int ShowPsalmVerse(WindowHandle window, PsalmVerse start);

// Shows `start`'s psalm from its first row, or from the row of its verse when that is past the
// first: GoToArticle, then ShowPsalmVerse. 0 when shown, 1 when the article could not be shown.
int GoToPsalmVerse(WindowHandle window, PsalmVerse start);
