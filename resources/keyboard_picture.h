#pragma once

#include <array>
#include <cstdint>

#include "resources/keyboard_layout.h"

// Bitmap 119, the search dialog's keyboard: one bit a pixel, white ground and black lines.
constexpr std::array<uint32_t, 2> KEYBOARD_PALETTE = {0xFFFFFFFF, 0xFF000000};
extern const std::array<const char*, KEYBOARD_PICTURE_HEIGHT> KEYBOARD_PICTURE_ROWS;
