#include "platform/qt/qt_font.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Em size at which the face's cell-to-em ratio is measured: large, so rounding barely matters.
constexpr int PROBE_PIXEL_SIZE = 256;

QString FaceName(const LogFont& description)
{
    int length = 0;
    while (length < LF_FACESIZE && description.faceName[length] != 0) {
        ++length;
    }
    return QString::fromUtf16(description.faceName, length);
}

} // namespace

QFont FontFromDescription(const LogFont& description)
{
    QFont font;
    QString face = FaceName(description);
    if (!face.isEmpty()) {
        font.setFamily(face);
    }
    int weight = description.weight == FW_DONTCARE ? FW_NORMAL : std::clamp(description.weight, 1, FW_MAX);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setUnderline(description.underline != 0);

    int height = description.height == 0 ? DEFAULT_FONT_CELL_HEIGHT : description.height;
    if (height < 0) {
        // Bounded before negating: -INT32_MIN does not exist.
        font.setPixelSize(-std::max(height, -MAX_FONT_PIXEL_SIZE));
        return font;
    }
    height = std::min(height, MAX_FONT_PIXEL_SIZE);
    font.setPixelSize(PROBE_PIXEL_SIZE);
    qreal cellPerEm = QFontMetricsF(font).height() / PROBE_PIXEL_SIZE;
    int pixelSize = cellPerEm > 0 ? static_cast<int>(std::lround(height / cellPerEm)) : height;
    font.setPixelSize(std::clamp(pixelSize, 1, MAX_FONT_PIXEL_SIZE));
    return font;
}
