/*
 * Builds the local allocator on malloc by putting a BlockHead with the requested size in front of
 * each block. LocalSize and LocalFree then find that head one BlockHead before the pointer they
 * are given.
 */
#include "platform/local_memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Each block carries its size in front of it, aligned for anything stored behind it.
struct alignas(std::max_align_t) BlockHead {
    size_t size;
};

BlockHead* HeadOf(const void* block)
{
    return static_cast<BlockHead*>(const_cast<void*>(block)) - 1;
}

} // namespace

void* LocalAlloc(unsigned flags, size_t size)
{
    // Refuses a size whose sum with the head would overflow size_t.
    if (size > SIZE_MAX - sizeof(BlockHead)) {
        return nullptr;
    }
    auto* head = static_cast<BlockHead*>(std::malloc(sizeof(BlockHead) + size));
    if (head == nullptr) {
        return nullptr;
    }
    head->size = size;
    void* block = head + 1;
    if ((flags & LMEM_ZEROINIT) != 0) {
        std::memset(block, 0, size);
    }
    return block;
}

void LocalFree(void* block)
{
    if (block != nullptr) {
        std::free(HeadOf(block));
    }
}

size_t LocalSize(const void* block)
{
    return block != nullptr ? HeadOf(block)->size : 0;
}
