#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Compresses `text` into a PalmDoc LZ77 stream that the store's UnCompress expands back to
// exactly `text`. The parse is optimal for the token set: every token's cost is fixed by its
// kind and length, so a shortest path over the text's positions gives the smallest stream.
std::vector<uint8_t> CompressPalmDoc(std::span<const uint8_t> text);
