#include "platform/qt/own_glyphs.h"

#include <QChar>

namespace {

// Units asked about: Latin, Greek, Cyrillic, Hebrew and what lies between, as the advance
// tables hold; runs with any other unit keep the merged font.
constexpr char16_t OWN_UNITS = 0x800;
constexpr int8_t UNASKED = -1;

QFont Unmerged(QFont font)
{
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

} // namespace

OwnGlyphs::OwnGlyphs(const QFont& font) : font_(Unmerged(font)), metrics_(font_), has_(OWN_UNITS, UNASKED)
{
}

bool OwnGlyphs::Has(const char16_t* text, int count)
{
    for (int i = 0; i < count; ++i) {
        char16_t unit = text[i];
        if (unit >= OWN_UNITS) {
            return false;
        }
        if (has_[unit] == UNASKED) {
            has_[unit] = metrics_.inFont(QChar(unit)) ? 1 : 0;
        }
        if (has_[unit] == 0) {
            return false;
        }
    }
    return true;
}
