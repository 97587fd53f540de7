#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The baseline the compressor must beat: at each position the longest match anywhere in the
// window, else a space pair, else a literal, else a literal run of the bytes that need one.
std::vector<uint8_t> CompressGreedy(std::span<const uint8_t> text);
