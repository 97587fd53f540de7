#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/book/book_compiler.h"

// Decompresses resource `id` of `resources` with the store's UnCompress and writes its records
// to `out` in reading order, one a line: "flags parameter text" for an article record,
// "level flags id text" for an index record. Returns false with a reason in `error` when there
// is no such resource or it does not decompress.
bool ShowResource(const std::vector<CompiledResource>& resources, uint16_t id, std::string& out, std::string& error);
