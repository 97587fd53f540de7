#include "platform/qt/advance_table.h"

#include <QChar>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/qt/qt_text.h"

namespace {

// Units the table holds: Latin, Greek, Cyrillic, Hebrew and what lies between; any other unit
// (surrogates among them) sends its run to shaping.
constexpr char16_t TABLE_UNITS = 0x800;
constexpr int64_t UNKNOWN_ADVANCE = -1;
// Control units (a tab's width depends on where it stands) are never in the table.
constexpr int64_t NO_ADVANCE = -2;

// Units shaped in one probe at most (beyond one block): caret positions cost more the longer the
// line they are looked up in.
constexpr size_t MAX_PROBE_UNITS = 128;

// A line wide enough for any probe.
constexpr qreal UNBOUNDED_LINE = 1e9;

// The tables by which shaping substitutes or moves glyphs. A face with none of them sets each of
// its glyphs by the glyph's own advance, whatever stands beside it.
constexpr std::array<const char*, 6> PAIR_TABLES{"GSUB", "GPOS", "kern", "kerx", "morx", "mort"};

bool FaceHasPairTables(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    return std::any_of(PAIR_TABLES.begin(), PAIR_TABLES.end(),
                       [&](const char* tag) { return !raw.fontTable(tag).isEmpty(); });
}

// Marks and format units are set by their neighbours (placed on a base, joined, hidden) even
// without tables.
bool SetByNeighbours(char16_t unit)
{
    switch (QChar::category(unit)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

// A table that has learnt nothing yet.
const std::vector<int64_t>& EmptyTable()
{
    static const std::vector<int64_t> empty = [] {
        std::vector<int64_t> advances(TABLE_UNITS, UNKNOWN_ADVANCE);
        for (char16_t unit = 0; unit < TABLE_UNITS; ++unit) {
            if (QChar::category(unit) == QChar::Other_Control) {
                advances[unit] = NO_ADVANCE;
            }
        }
        return advances;
    }();
    return empty;
}

} // namespace

AdvanceTable::AdvanceTable(const QFont& font)
    : font_(font), metrics_(font), own_(font), pairTables_(FaceHasPairTables(own_.Font())),
      advances_(EmptyTable())
{
}

bool AdvanceTable::Covers(const char16_t* text, int count)
{
    if (disagrees_) {
        return false;
    }
    // The run's units the table has not seen, up to the first it cannot hold.
    std::vector<char16_t> unseen;
    bool beyondTable = false;
    for (int i = 0; i < count; ++i) {
        char16_t unit = text[i];
        if (unit >= TABLE_UNITS || advances_[unit] == NO_ADVANCE) {
            beyondTable = true;
            break;
        }
        if (advances_[unit] == UNKNOWN_ADVANCE && std::find(unseen.begin(), unseen.end(), unit) == unseen.end()) {
            unseen.push_back(unit);
        }
    }
    if (!unseen.empty() && !Learn(unseen)) {
        disagrees_ = true;
    }
    return !disagrees_ && !beyondTable;
}

// Takes each unit's advance and shapes, for every new unit u in turn, "u s1 u s2 ... u sk u" over
// the units learnt up to and including u, several such blocks to a probe: every pair of learnt
// units is then shaped side by side. A unit of the face's own that no neighbour can move, in a
// face without pair tables, is shaped at its own advance wherever it stands, so it needs no probe.
// False when a probe disagrees with the advances.
bool AdvanceTable::Learn(const std::vector<char16_t>& units)
{
    std::u16string pairs;
    for (char16_t unit : units) {
        const bool own = own_.Has(&unit, 1);
        qreal advance = (own ? own_.Metrics() : metrics_).horizontalAdvance(QChar(unit)) * UNITS_PER_PIXEL;
        if (advance < 0 || advance != std::floor(advance)) {
            return false;
        }
        advances_[unit] = static_cast<int64_t>(advance);
        learnt_.push_back(unit);
        if (own && !pairTables_ && !SetByNeighbours(unit)) {
            continue;
        }
        if (pairs.size() + 2 * learnt_.size() + 1 > MAX_PROBE_UNITS && !pairs.empty()) {
            if (!ShapesAsSummed(pairs)) {
                return false;
            }
            pairs.clear();
        }
        for (char16_t other : learnt_) {
            pairs.push_back(unit);
            pairs.push_back(other);
        }
        pairs.push_back(unit);
    }
    return pairs.empty() || ShapesAsSummed(pairs);
}

// Shapes the probe wrapped in the marks measuring uses: every caret position must lie at the sum
// of the advances before it, and the measured width at the sum of them all.
bool AdvanceTable::ShapesAsSummed(const std::u16string& probe)
{
    const bool own = own_.Has(probe.data(), static_cast<int>(probe.size()));
    const QString wrapped = InGivenOrder(probe);
    QTextLayout layout(wrapped, own ? own_.Font() : font_);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(UNBOUNDED_LINE);
    layout.endLayout();

    // Caret positions within the marks: 1 is before the first unit.
    const qreal origin = line.cursorToX(1);
    int64_t sum = 0;
    for (size_t i = 0; i < probe.size(); ++i) {
        sum += advances_[probe[i]];
        qreal x = line.cursorToX(static_cast<int>(i) + 2) - origin;
        if (x * UNITS_PER_PIXEL != static_cast<qreal>(sum)) {
            return false;
        }
    }
    const QFontMetricsF& metrics = own ? own_.Metrics() : metrics_;
    return metrics.horizontalAdvance(wrapped) * UNITS_PER_PIXEL == static_cast<qreal>(sum);
}
