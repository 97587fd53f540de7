#pragma once

#include <cstddef>
#include <cstdint>

// How a caller's blocks are taken: std::malloc, or an allocator that reports running out.
using TextAllocation = void* (*)(size_t size);

// A copy of `length` bytes in reverse, NUL-terminated, in a block taken with `allocate` (freed
// with std::free); null when memory is short. Right-to-left text is broken into lines from its
// reversed copy.
uint8_t* ReversedCopy(const uint8_t* text, size_t length, TextAllocation allocate);
