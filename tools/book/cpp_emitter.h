#pragma once

#include <string>
#include <vector>

#include "tools/book/book_compiler.h"

// The C++ source that defines BOOK_MODULE (declared in resources/book_module.h) with the
// resources as static byte arrays of type RCDATA. `sourceName` is named in its opening comment.
std::string EmitResourceModule(const std::vector<CompiledResource>& resources, const std::string& sourceName);
