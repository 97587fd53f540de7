#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/own_glyphs.h"

// The advance of each unit of one font, learnt on first use, in Qt's fixed-point unit (1/64
// pixel) so that sums are exact. A run is measured by the table only while shaping is known to
// add nothing to the sum of its units' advances: each new unit is shaped beside every unit learnt
// before it and itself, and the first pair that shapes to anything but its two advances (kerning,
// a ligature, a fallback glyph of other metrics) sends the whole font back to shaping. A face
// without the tables that set glyphs by their neighbours needs no probes for its own plain units:
// shaping sets each at its own advance. The new units of one run share a few probes of bounded
// length rather than a layout each.
class AdvanceTable {
public:
    // Fixed-point units a pixel.
    static constexpr int64_t UNITS_PER_PIXEL = 64;

    explicit AdvanceTable(const QFont& font);

    // Whether the table measures every unit of the run as shaping would; learns units it has
    // not seen.
    bool Covers(const char16_t* text, int count);

    // The advance of a unit of a run that Covers accepted.
    int64_t Advance(char16_t unit) const { return advances_[unit]; }

    // Whether shaping was found to disagree with the table: every run is shaped then.
    bool Disagrees() const { return disagrees_; }

    // Whether the face has tables by which shaping sets a glyph by its neighbours.
    bool HasPairTables() const { return pairTables_; }

private:
    bool Learn(const std::vector<char16_t>& units);
    bool ShapesAsSummed(const std::u16string& probe);

    QFont font_;
    QFontMetricsF metrics_;
    OwnGlyphs own_;
    bool pairTables_;
    bool disagrees_ = false;
    std::vector<int64_t> advances_; // by unit, below TABLE_UNITS; UNKNOWN_ADVANCE until learnt, NO_ADVANCE for controls
    std::vector<char16_t> learnt_;
};
