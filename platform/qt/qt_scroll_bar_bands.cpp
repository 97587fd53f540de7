#include "platform/qt/qt_scroll_bar_bands.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStyleOption>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace {

// Rows of a scroll bar's band: fills of fewer than 96 rows stay on the painting thread.
constexpr int BAND_ROWS = 95;
constexpr int OPAQUE_ALPHA = 255;

// Whether every pixel of a picture is opaque: then the picture is the same whatever it was drawn
// over.
bool Opaque(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (!std::all_of(row, row + picture.width(), [](QRgb pixel) { return qAlpha(pixel) == OPAQUE_ALPHA; })) {
            return false;
        }
    }
    return true;
}

} // namespace

bool DrawScrollBarInBands(const QStyle* style, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget)
{
    // A band's rows are the device's only when the painter moves by whole pixels and does not scale.
    const QRect whole = option->rect;
    if (whole.height() <= BAND_ROWS || painter->deviceTransform().type() > QTransform::TxTranslate ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        return false;
    }
    std::vector<QImage> bands;
    for (int top = whole.top(); top <= whole.bottom(); top += BAND_ROWS) {
        QImage band(whole.width(), std::min(BAND_ROWS, whole.bottom() + 1 - top), QImage::Format_ARGB32_Premultiplied);
        band.fill(Qt::transparent);
        QPainter bandPainter(&band);
        bandPainter.setPen(painter->pen());
        bandPainter.setBrush(painter->brush());
        bandPainter.setFont(painter->font());
        bandPainter.setLayoutDirection(painter->layoutDirection());
        bandPainter.setRenderHints(painter->renderHints());
        bandPainter.setOpacity(painter->opacity());
        bandPainter.translate(-whole.left(), -top);
        style->drawComplexControl(QStyle::CC_ScrollBar, option, &bandPainter, widget);
        bandPainter.end();
        if (!Opaque(band)) {
            return false;
        }
        bands.push_back(std::move(band));
    }
    int top = whole.top();
    for (const QImage& band : bands) {
        painter->drawImage(whole.left(), top, band);
        top += band.height();
    }
    return true;
}
