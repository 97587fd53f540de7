/*
 * Selects a view's style font and measures how many leading letter codes of stored text fit a
 * pixel width. The text is converted to UTF-16 in stored order, and the device context is asked
 * both how many units fit and how wide exactly that prefix is.
 */
#include <string>

#include "store/letter_code.h"
#include "store/records.h"
#include "view/article_view.h"

FontHandle SelectStyleFont(ArticleView* view, unsigned flags)
{
    // A null view selects nothing and yields no font.
    if (view == nullptr) {
        return nullptr;
    }
    return SelectStyleFont(&view->fonts, view->dc, flags);
}

void MeasureFit(DeviceContextHandle dc, const uint8_t* text, int* width, int* count)
{
    // The line breaker works in stored order; the display reversal must not change what it measures.
    const char16_t* units = LetterCodeToUnicode(text, &sharedConversionBuffer, *count, StoredOrderMapping());
    if (units == nullptr) {
        *count = 0;
        *width = 0;
        return;
    }
    // Only the converted string up to its terminator is offered for fitting.
    int available = static_cast<int>(std::char_traits<char16_t>::length(units));
    int fit = 0;
    GetTextExtentExPoint(dc, units, available, *width, &fit, nullptr);
    Size extent{};
    // The width of exactly the fitted prefix is measured separately, replacing the caller's
    // available width on return.
    GetTextExtentPoint(dc, units, fit, &extent);
    *count = fit;
    *width = extent.cx;
}
