#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <cstdint>
#include <vector>

// A font's face on its own, without the faces Qt merges in for units it lacks, and which units
// the face has. A run whose every unit the face has is shaped and drawn alike either way, but on
// its own the face spares the search for fallback faces that the order marks around each run
// (units a Hebrew face seldom has) would start, and the fallback fonts it would load.
class OwnGlyphs {
public:
    explicit OwnGlyphs(const QFont& font);

    const QFont& Font() const { return font_; }
    const QFontMetricsF& Metrics() const { return metrics_; }

    // Whether the face has a glyph of its own for every unit of the run; false for units it is
    // not asked about (beyond OWN_UNITS, surrogates among them).
    bool Has(const char16_t* text, int count);

private:
    QFont font_;
    QFontMetricsF metrics_;
    std::vector<int8_t> has_; // by unit below OWN_UNITS: UNASKED, or whether the face has it
};
