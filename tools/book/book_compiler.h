#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/article_loader.h"
#include "tools/book/book_source.h"

constexpr uint16_t INDEX_RESOURCE_ID = ARTICLE_RESOURCE_BASE + INDEX_ARTICLE_NUMBER;

// One raw-data resource of the book: its id and its bytes, container head included.
struct CompiledResource {
    uint16_t id;
    std::vector<uint8_t> bytes;
};

// Builds the book's resources from its parsed source: one a chapter (ids 1001 on, in source
// order), then the index. Fails with a message naming the place when a text does not fit its
// container or the book does not hold the ARTICLE_COUNT chapters the reader is built for.
bool CompileBook(const BookSource& source, std::vector<CompiledResource>& resources, std::string& error);

// Parses and compiles the text of a source file; `fileName` names it in messages.
bool CompileBookText(std::string_view text, const std::string& fileName, std::vector<CompiledResource>& resources,
                     std::string& error);
