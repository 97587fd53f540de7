#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Appends to `found` the start of every occurrence of `needle` (not empty) in `text`, overlapping
// ones included, in ascending order. Sixteen positions at a time are sifted by the needle's first
// and last byte together, and only where both agree is the rest compared: the letters of a
// Hebrew word are each too common for a search by one of them to skip much.
void FindOccurrences(const uint8_t* text, size_t length, std::string_view needle, std::vector<const uint8_t*>* found);
