#include <cstdlib>
#include <string>

#include "state/app_state.h"
#include "store/letter_code.h"
#include "store/records.h"
#include "view/article_view.h"

namespace {

// Heights of the small and large styles, relative to fontSize or absolute when no size is chosen.
constexpr int LARGE_NUMERATOR = 5;
constexpr int LARGE_DENOMINATOR = 4;
constexpr int LARGE_DEFAULT_HEIGHT = 20;
constexpr int SMALL_NUMERATOR = 6;
constexpr int SMALL_DENOMINATOR = 8;
constexpr int SMALL_DEFAULT_HEIGHT = 14;

int32_t StyleHeight(int32_t fontSize, uint8_t style)
{
    // The scaling must not overflow for a size that reached the view unbounded.
    fontSize = BoundedFontSize(fontSize);
    if ((style & PARA_LARGE) != 0) {
        return fontSize != 0 ? fontSize * LARGE_NUMERATOR / LARGE_DENOMINATOR : LARGE_DEFAULT_HEIGHT;
    }
    if ((style & PARA_SMALL) != 0) {
        return fontSize != 0 ? fontSize * SMALL_NUMERATOR / SMALL_DENOMINATOR : SMALL_DEFAULT_HEIGHT;
    }
    return fontSize;
}

} // namespace

void CreateStyleFont(ArticleView* view, FontCacheNode* node)
{
    LogFont description{};
    for (int i = 0; i < FACE_NAME_CAPACITY - 1 && i < LF_FACESIZE - 1 && view->fontSettings.faceName[i] != 0; ++i) {
        description.faceName[i] = view->fontSettings.faceName[i];
    }
    description.height = StyleHeight(view->fontSettings.fontSize, node->style);
    description.weight = (node->style & PARA_BOLD) != 0 ? FW_BOLD : FW_NORMAL;
    node->font = CreateFontIndirect(&description);
}

FontHandle SelectStyleFont(ArticleView* view, unsigned flags)
{
    if (view == nullptr) {
        return nullptr;
    }
    auto style = static_cast<uint8_t>(flags & PARA_STYLE_MASK);
    FontCacheNode* node = view->fontCache;
    while (node != nullptr && node->style != style) {
        node = node->next;
    }
    if (node == nullptr || node->font == nullptr) {
        node = static_cast<FontCacheNode*>(std::calloc(1, sizeof(FontCacheNode)));
        if (node != nullptr) {
            node->style = style;
            node->next = view->fontCache;
            view->fontCache = node;
            CreateStyleFont(view, node);
        }
    }
    if ((flags & STYLE_WITH_COLOR) != 0) {
        SetTextColor(view->dc, (style & PARA_BLUE) == PARA_BLUE ? TEXT_BLUE : TEXT_BLACK);
    }
    // Without a font the current one stays; selecting null changes nothing and returns null.
    return SelectObject(view->dc, node != nullptr ? node->font : nullptr);
}

void RecreateStyleFonts(ArticleView* view)
{
    for (FontCacheNode* node = view->fontCache; node != nullptr; node = node->next) {
        DeleteObject(node->font);
        node->font = nullptr;
        CreateStyleFont(view, node);
    }
}

void MeasureFit(DeviceContextHandle dc, const uint8_t* text, int* width, int* count)
{
    // The line breaker works in stored order; the display reversal must not change what it measures.
    uint32_t savedFlags = appState.flags;
    appState.flags &= ~REVERSE_FLAG;
    const char16_t* units = LetterCodeToUnicode(text, &sharedConversionBuffer, *count);
    appState.flags = savedFlags;
    if (units == nullptr) {
        *count = 0;
        *width = 0;
        return;
    }
    int available = static_cast<int>(std::char_traits<char16_t>::length(units));
    int fit = 0;
    GetTextExtentExPoint(dc, units, available, *width, &fit, nullptr);
    Size extent{};
    GetTextExtentPoint(dc, units, fit, &extent);
    *count = fit;
    *width = extent.cx;
}
