/*
 * Measures a line's run by converting it to UTF-16 in the page's letter mapping and asking the
 * device context for widths, then turns a pixel distance into a gap or a character index.
 */
#include "view/run_extent.h"

#include <algorithm>

#include "platform/device_context.h"
#include "store/letter_code.h"

namespace {

const char16_t* ConvertRun(const uint8_t* run, int length)
{
    return LetterCodeToUnicode(run, &sharedConversionBuffer, length, PageLetterMapping());
}

// How many of the run's characters fit wholly within dx pixels.
int FitCount(DeviceContextHandle dc, const uint8_t* run, int length, int dx)
{
    const char16_t* units = ConvertRun(run, length);
    int fit = 0;
    if (units != nullptr) {
        GetTextExtentExPoint(dc, units, length, dx, &fit, nullptr);
    }
    // A failed conversion leaves fit at 0.
    return std::clamp(fit, 0, length);
}

} // namespace

int RunExtent(DeviceContextHandle dc, const uint8_t* run, int length, int count)
{
    if (count <= 0) {
        return 0;
    }
    const char16_t* units = ConvertRun(run, length);
    Size extent{};
    if (units != nullptr) {
        // A count past the run's end measures the whole run.
        GetTextExtentPoint(dc, units, std::min(count, length), &extent);
    }
    return extent.cx;
}

int GapAtX(DeviceContextHandle dc, const uint8_t* run, int length, int dx)
{
    if (dx <= 0 || length <= 0) {
        return 0;
    }
    const int fit = FitCount(dc, run, length, dx);
    if (fit >= length) {
        return length;
    }
    // Past the middle of the character that did not fit, the place after it is nearer.
    const int before = RunExtent(dc, run, length, fit);
    const int after = RunExtent(dc, run, length, fit + 1);
    // Example: before 20, after 30, dx 26: 12 >= 10, so the gap after the partly passed character
    // is chosen.
    return 2 * (dx - before) >= after - before ? fit + 1 : fit;
}

int CharAtX(DeviceContextHandle dc, const uint8_t* run, int length, int dx)
{
    if (dx <= 0 || length <= 0) {
        return 0;
    }
    // A dx past the run's width fits every character, which is clamped to the last one.
    return std::min(FitCount(dc, run, length, dx), length - 1);
}
