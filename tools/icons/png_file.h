#pragma once

#include <string>

#include "platform/bitmaps.h"

// Writes the bitmap as an 8-bit RGBA PNG, its 0xAARRGGBB alpha kept. False with a message naming
// the file when it cannot be written.
bool WritePngFile(const PlatformBitmap& bitmap, const std::string& path, std::string& error);
