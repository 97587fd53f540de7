#pragma once

#include <algorithm>
#include <cmath>

#include "platform/gdi_objects.h"

// Contrast between two colours as the Web Content Accessibility Guidelines reckon it: (L1 + 0.05)
// / (L2 + 0.05) of the lighter and the darker relative luminance, from 1 (the same) to 21 (black
// and white). Text reads well from 4.5.
constexpr double READABLE_CONTRAST = 4.5;

inline double RelativeLuminance(ColorRef colour)
{
    auto linear = [](unsigned channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const unsigned red = colour & 0xFF;
    const unsigned green = (colour >> 8) & 0xFF;
    const unsigned blue = (colour >> 16) & 0xFF;
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

inline double ContrastRatio(ColorRef first, ColorRef second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
