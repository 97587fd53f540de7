#pragma once

#include <cstddef>

// The local memory allocator: blocks that can be handed to the clipboard, which then frees them.
// Nothing moves here, so a movable block is used through the pointer it is given as.
constexpr unsigned LMEM_FIXED = 0x0;
constexpr unsigned LMEM_MOVEABLE = 0x2;
constexpr unsigned LMEM_ZEROINIT = 0x40;

// A block of `size` bytes (zeroed with LMEM_ZEROINIT), or null when memory runs out.
void* LocalAlloc(unsigned flags, size_t size);

// Frees a block from LocalAlloc; null is allowed.
void LocalFree(void* block);

// The size the block was allocated with.
size_t LocalSize(const void* block);
