#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include "platform/bitmaps.h"

// A copy of a bitmap's pixels as an image.
QImage ImageFromBitmap(const PlatformBitmap& bitmap);

// Pixel art for a screen of that device pixel ratio: enlarged to the screen's pixels by repeating
// whole pixels, never by smoothing, so its edges stay as sharp as the art's and no colour appears
// that the art does not have. Its size in the program's units stays the art's.
QPixmap SharpPixmap(const QImage& art, qreal ratio);

// The art as an icon that every screen up to MAX_SHARP_RATIO draws the same way.
constexpr int MAX_SHARP_RATIO = 4;
QIcon SharpIcon(const QImage& art);

// Keeps `image` a surface of `size` in the program's units at the screen's device pixel ratio,
// so that what is drawn on it in those units is drawn at the screen's own pixels. A new size or
// ratio starts from `fill`; whether it did is returned.
bool FitSurfaceImage(QImage& image, QSize size, qreal ratio, const QColor& fill);
