#pragma once

#include <QImage>

#include "platform/bitmaps.h"

// A copy of a bitmap's pixels as an image.
QImage ImageFromBitmap(const PlatformBitmap& bitmap);
