#pragma once

#include <cstddef>

// The program's checked allocation. Returns a block of at least `size` bytes that the caller
// frees with std::free. When memory runs out it shows "There is not enough memory, aborting",
// runs the exit sequence (SaveSettingsAndQuit) and returns null; the caller then gives up its own
// operation and the program ends when the message loop reaches the quit request.
void* CheckedAlloc(size_t size);
