#include "platform/qt/qt_font.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/qt/type1_cell_height.h"

namespace {

// Em size at which the face's cell-to-em ratio is measured: large, so rounding barely matters.
constexpr int PROBE_PIXEL_SIZE = 256;

// Descriptions whose faces stay made; a session uses a handful, so the cache is simply emptied
// when it grows past this (faces in use live on in their contexts).
constexpr size_t MAX_CACHED_FACES = 32;

QString FaceName(const LogFont& description)
{
    int length = 0;
    while (length < LF_FACESIZE && description.faceName[length] != 0) {
        ++length;
    }
    return QString::fromUtf16(description.faceName, length);
}

// A probe font costs a font engine of its own, which a face made only of Type 1 files spares by
// its files' headers; the answer is kept for the session.
qreal CellPerEm(QFont font)
{
    static std::map<std::pair<QString, int>, qreal> ratios;
    auto key = std::make_pair(font.family(), static_cast<int>(font.weight()));
    auto known = ratios.find(key);
    if (known != ratios.end()) {
        return known->second;
    }
    const std::optional<int> fromFiles = FamilyType1CellHeight(font.family(), PROBE_PIXEL_SIZE);
    font.setPixelSize(PROBE_PIXEL_SIZE);
    const qreal ratio = (fromFiles ? *fromFiles : QFontMetricsF(font).height()) / PROBE_PIXEL_SIZE;
    ratios.emplace(key, ratio);
    return ratio;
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
    qreal cellPerEm = CellPerEm(font);
    int pixelSize = cellPerEm > 0 ? static_cast<int>(std::lround(height / cellPerEm)) : height;
    font.setPixelSize(std::clamp(pixelSize, 1, MAX_FONT_PIXEL_SIZE));
    return font;
}

namespace {

TextMetrics TextMetricsOf(const QFont& font)
{
    QFontMetrics metrics(font);
    return TextMetrics{metrics.height(), metrics.ascent(), metrics.descent(), metrics.averageCharWidth(),
                       metrics.maxWidth()};
}

} // namespace

// The metrics of the face itself, which are those of the merged font: Qt takes them from its
// first face.
QtFontFace::QtFontFace(const QFont& made)
    : font(made), metrics(made), own(made), textMetrics(TextMetricsOf(own.Font())), advances(made)
{
}

std::shared_ptr<QtFontFace> FontFaceFor(const LogFont& description)
{
    using Key = std::tuple<QString, int32_t, int32_t, bool>;
    // Never destroyed: its fonts must not outlive the application that made them.
    static auto& faces = *new std::map<Key, std::shared_ptr<QtFontFace>>;
    Key key{FaceName(description), description.height, description.weight, description.underline != 0};
    auto known = faces.find(key);
    if (known != faces.end()) {
        return known->second;
    }
    if (faces.size() >= MAX_CACHED_FACES) {
        faces.clear();
    }
    auto face = std::make_shared<QtFontFace>(FontFromDescription(description));
    faces.emplace(std::move(key), face);
    return face;
}
