#include "platform/qt/advance_table.h"

#include <QString>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <cmath>

#include "platform/qt/qt_text.h"

namespace {

// Units the table holds: Latin, Greek, Cyrillic, Hebrew and what lies between; any other unit
// (surrogates among them) sends its run to shaping.
constexpr char16_t TABLE_UNITS = 0x800;
constexpr int64_t UNKNOWN_ADVANCE = -1;

// A line wide enough for any probe.
constexpr qreal UNBOUNDED_LINE = 1e9;

} // namespace

AdvanceTable::AdvanceTable(const QFont& font) : font_(font), metrics_(font), advances_(TABLE_UNITS, UNKNOWN_ADVANCE)
{
}

bool AdvanceTable::Covers(const char16_t* text, int count)
{
    for (int i = 0; i < count && !disagrees_; ++i) {
        char16_t unit = text[i];
        if (unit >= TABLE_UNITS) {
            return false;
        }
        if (advances_[unit] == UNKNOWN_ADVANCE && !Learn(unit)) {
            disagrees_ = true;
        }
    }
    return !disagrees_;
}

// Takes the unit's advance and shapes "u s1 u s2 ... u sk u" over the units learnt so far (the
// new one among them), wrapped in the marks measuring uses: every caret position must lie at
// the sum of the advances before it. False when one does not.
bool AdvanceTable::Learn(char16_t unit)
{
    qreal advance = metrics_.horizontalAdvance(QChar(unit)) * UNITS_PER_PIXEL;
    if (advance < 0 || advance != std::floor(advance)) {
        return false;
    }
    advances_[unit] = static_cast<int64_t>(advance);
    learnt_.push_back(unit);

    std::u16string probe;
    probe.reserve(2 * learnt_.size() + 1);
    for (char16_t other : learnt_) {
        probe.push_back(unit);
        probe.push_back(other);
    }
    probe.push_back(unit);
    const QString wrapped = InGivenOrder(probe);

    QTextLayout layout(wrapped, font_);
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
    return metrics_.horizontalAdvance(wrapped) * UNITS_PER_PIXEL == static_cast<qreal>(sum);
}
