#pragma once

#include <cstdint>
#include <string_view>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "view/article_view.h"
#include "view/page_colours.h"

// The heading banner: after a search jump, a framed box over the bottom of the page names the
// article with its heading and the line after it, red on yellow. Drawn once into the view's
// device context; the next paint of the page covers it.

// The day's colours; at night the page colours' banner entries.
constexpr ColorRef BANNER_OUTER_RING = DAY_COLOURS.bannerOuterRing;   // red
constexpr ColorRef BANNER_MIDDLE_RING = DAY_COLOURS.bannerMiddleRing; // white
constexpr ColorRef BANNER_INNER_RING = DAY_COLOURS.bannerInnerRing;   // blue
constexpr ColorRef BANNER_GROUND = DAY_COLOURS.banner.ground;         // yellow
constexpr ColorRef BANNER_TEXT = DAY_COLOURS.banner.text;             // red
constexpr int BANNER_OUTER_RINGS = 2;
constexpr int BANNER_MIDDLE_RINGS = 1;
constexpr int BANNER_INNER_RINGS = 2;

// One line of the banner.
struct BannerLine {
    int32_t length;      // characters of text; after measuring, how many fit the page; 0: absent
    int32_t width;       // pixels of those characters, after measuring
    const uint8_t* text; // the record's letter-code text, in the article buffer
};

// Zeroes the lines given, then fills `first` from a heading record (HEADING_FLAGS) that opens
// the article and `second` from the SUBHEADING_FLAGS record after it (or opening the article
// when there is no heading).
void FindHeadingRecords(const uint8_t* text, BannerLine* first, BannerLine* second);

// Outlines `rectangle` `count` times with a one-pixel pen of `colour` (and the selected brush),
// moving every side one pixel inwards after each ring; the rectangle comes back shrunk.
void DrawFrameRings(DeviceContextHandle dc, Rect* rectangle, ColorRef colour, int count);

// Draws the banner of the view's article; nothing for a null view or without either record.
void DrawHeadingBanner(ArticleView* view);

// A banner of one line of text in reading order (right to left), in the heading banner's box,
// frame and colours over the bottom of the page, cut to what fits the page's width from the
// start of its reading. Nothing for a null view or empty text.
void DrawTextBanner(ArticleView* view, std::u16string_view text);
