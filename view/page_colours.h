#pragma once

#include "platform/gdi_objects.h"

// The colours the page and what is drawn over it use: the day's (dark on white, as the reader
// always drew) and the night's (light on a dark ground). Every text keeps its meaning at night:
// headings stay blue, a search hit stays a yellow mark, the banner red on yellow, each pair of
// text and ground readable at a contrast of at least 4.5:1.

struct TextColours {
    ColorRef text;
    ColorRef ground;
};

struct PageColours {
    ColorRef ground;       // the page
    ColorRef text;         // paragraphs and verse labels
    ColorRef blueText;     // the blue style: headings
    ColorRef rule;         // a rule line
    TextColours highlight; // a search hit, a place gone to
    TextColours banner;    // the heading banner and the day's banner
    ColorRef bannerOuterRing;
    ColorRef bannerMiddleRing;
    ColorRef bannerInnerRing;
};

constexpr PageColours DAY_COLOURS = {
    .ground = RGB(0xFF, 0xFF, 0xFF), // white
    .text = RGB(0x00, 0x00, 0x00), // black
    .blueText = RGB(0x00, 0x00, 0xFF), // blue
    .rule = RGB(0x00, 0x00, 0x00), // black
    .highlight = {RGB(0x00, 0x00, 0xFF), RGB(0xFF, 0xFF, 0x00)}, // blue on yellow
    .banner = {RGB(0xFF, 0x00, 0x00), RGB(0xFF, 0xFF, 0x00)}, // red on yellow
    .bannerOuterRing = RGB(0xFF, 0x00, 0x00), // red
    .bannerMiddleRing = RGB(0xFF, 0xFF, 0xFF), // white
    .bannerInnerRing = RGB(0x00, 0x00, 0xFF), // blue
};

constexpr PageColours NIGHT_COLOURS = {
    .ground = RGB(0x1B, 0x1D, 0x21), // near black
    .text = RGB(0xE6, 0xE6, 0xE6), // light grey
    .blueText = RGB(0x8A, 0xB4, 0xF8), // light blue
    .rule = RGB(0x9A, 0xA0, 0xA6), // grey
    .highlight = {RGB(0xFF, 0xF3, 0xA0), RGB(0x5C, 0x4B, 0x00)}, // pale yellow on dark yellow
    .banner = {RGB(0xFF, 0xB3, 0xAD), RGB(0x3A, 0x30, 0x00)}, // pale red on dark yellow
    .bannerOuterRing = RGB(0xD0, 0x40, 0x40), // red
    .bannerMiddleRing = RGB(0xB0, 0xB0, 0xB0), // grey
    .bannerInnerRing = RGB(0x4F, 0x6F, 0xD8), // blue
};

// Text the user marks with the mouse, at night; by day the desktop's selection colours.
constexpr TextColours NIGHT_SELECTION = {RGB(0xFF, 0xFF, 0xFF), RGB(0x26, 0x4F, 0x78)}; // white on dark blue

// Which of the two the page draws with; the day's until the shell says otherwise.
void SetNightColours(bool night);
bool NightColoursOn();
const PageColours& CurrentPageColours();

// The mouse selection's text and ground: the desktop's by day, NIGHT_SELECTION at night.
TextColours PageSelectionColours();
