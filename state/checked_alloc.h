#pragma once

#include <cstddef>

// The program's checked allocation. Returns a block of at least `size` bytes that the caller
// frees with std::free. When memory runs out it shows "There is not enough memory, aborting",
// runs the exit sequence and returns null; the caller then gives up its own operation and the
// program ends when the message loop reaches the quit request.
void* CheckedAlloc(size_t size);

// The exit sequence belongs to the shell, above every layer that allocates; the shell hands it
// down before its first allocation. Until then a failure only tells the user. Returns the
// sequence it replaces.
using ExitSequence = void (*)();
ExitSequence SetOutOfMemoryExit(ExitSequence exitSequence);
