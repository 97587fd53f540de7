/*
 * Builds and caches one font per paragraph style from a single FontSettings. A style's font is
 * looked up in a singly linked cache, created on first use, created again in place when the
 * settings change, and deleted together with its node on release.
 */
#include "view/style_fonts.h"

#include <cstdlib>

#include "platform/gdi_objects.h"
#include "store/records.h"

namespace {

// Heights of the small and large styles, relative to fontSize or absolute when no size is chosen.
constexpr int LARGE_NUMERATOR = 5;
constexpr int LARGE_DENOMINATOR = 4;
constexpr int LARGE_DEFAULT_HEIGHT = 20;
constexpr int SMALL_NUMERATOR = 6;
constexpr int SMALL_DENOMINATOR = 8;
constexpr int SMALL_DEFAULT_HEIGHT = 14;

// Example: fontSize 16 gives 20 for a large style and 12 for a small one; fontSize 0 gives 20 and
// 14. The large height wins when both bits are set.
int32_t StyleHeight(int32_t fontSize, uint8_t style)
{
    if ((style & PARA_LARGE) != 0) {
        return fontSize != 0 ? fontSize * LARGE_NUMERATOR / LARGE_DENOMINATOR : LARGE_DEFAULT_HEIGHT;
    }
    if ((style & PARA_SMALL) != 0) {
        return fontSize != 0 ? fontSize * SMALL_NUMERATOR / SMALL_DENOMINATOR : SMALL_DEFAULT_HEIGHT;
    }
    return fontSize;
}

} // namespace

StyleFonts MakeStyleFonts(const FontSettings* settings, FontCacheAllocation allocate)
{
    StyleFonts fonts{};
    if (settings != nullptr) {
        fonts.fontSettings = *settings;
    }
    fonts.allocate = allocate;
    return fonts;
}

LogFont StyleFontDescription(const FontSettings& settings, uint8_t style)
{
    LogFont description{};
    // Copies at most capacity - 1 units, so the zero-initialized description keeps a terminator.
    for (int i = 0; i < FACE_NAME_CAPACITY - 1 && settings.faceName[i] != 0; ++i) {
        description.faceName[i] = settings.faceName[i];
    }
    description.height = StyleHeight(settings.fontSize, style);
    description.weight = (style & PARA_BOLD) != 0 ? FW_BOLD : FW_NORMAL;
    return description;
}

void CreateStyleFont(const StyleFonts* fonts, FontCacheNode* node)
{
    LogFont description = StyleFontDescription(fonts->fontSettings, node->style);
    node->font = CreateFontIndirect(&description);
}

FontHandle SelectStyleFont(StyleFonts* fonts, DeviceContextHandle dc, unsigned flags)
{
    if (fonts == nullptr) {
        return nullptr;
    }
    auto style = static_cast<uint8_t>(flags & PARA_STYLE_MASK);
    FontCacheNode* node = fonts->fontCache;
    while (node != nullptr && node->style != style) {
        node = node->next;
    }
    // An entry whose font creation failed is not reused: a new entry goes in front of it and is
    // found first from then on.
    if (node == nullptr || node->font == nullptr) {
        node = static_cast<FontCacheNode*>(fonts->allocate(sizeof(FontCacheNode)));
        if (node != nullptr) {
            *node = FontCacheNode{fonts->fontCache, nullptr, style};
            fonts->fontCache = node;
            CreateStyleFont(fonts, node);
        }
    }
    if ((flags & STYLE_WITH_COLOR) != 0) {
        const PageColours& colours = CurrentPageColours();
        // All of PARA_BLUE's bits must be set for the blue colour to be used.
        SetTextColor(dc, (style & PARA_BLUE) == PARA_BLUE ? colours.blueText : colours.text);
    }
    // Without a font the current one stays; selecting null changes nothing and returns null.
    return SelectObject(dc, node != nullptr ? node->font : nullptr);
}

void RecreateStyleFonts(StyleFonts* fonts)
{
    for (FontCacheNode* node = fonts->fontCache; node != nullptr; node = node->next) {
        DeleteObject(node->font);
        node->font = nullptr;
        // Nodes are kept and refilled in place, so the cache's order and its allocations stay the
        // same.
        CreateStyleFont(fonts, node);
    }
}

void ReleaseStyleFonts(StyleFonts* fonts)
{
    FontCacheNode* node = fonts->fontCache;
    while (node != nullptr) {
        FontCacheNode* next = node->next;
        DeleteObject(node->font);
        // Nodes are freed with std::free, so allocate must hand out blocks that std::free accepts.
        std::free(node);
        node = next;
    }
    // Emptied so that a later select starts a new cache.
    fonts->fontCache = nullptr;
}
