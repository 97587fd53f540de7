/*
 * Copies the bytes into a freshly allocated block in reverse order, then puts a NUL at
 * copy[length].
 */
#include "view/reversed_text.h"

uint8_t* ReversedCopy(const uint8_t* text, size_t length, TextAllocation allocate)
{
    auto* copy = static_cast<uint8_t*>(allocate(length + 1));
    if (copy == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < length; ++i) {
        copy[i] = text[length - 1 - i];
    }
    copy[length] = 0;
    return copy;
}
