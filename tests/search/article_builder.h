#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small article buffer for the search tests: one record a paragraph, flags, a parameter of 0,
// the stored text and its 0, and the 0 that ends the article.
struct ArticleBuilder {
    std::vector<uint8_t> bytes;

    // Adds a record; returns the offset of its first text byte.
    uint16_t Add(uint8_t flags, const std::string& stored)
    {
        bytes.push_back(flags);
        bytes.push_back(0);
        auto start = static_cast<uint16_t>(bytes.size());
        bytes.insert(bytes.end(), stored.begin(), stored.end());
        bytes.push_back(0);
        return start;
    }

    // The finished buffer (the article's end marker appended).
    const uint8_t* Finish()
    {
        bytes.push_back(0);
        return bytes.data();
    }
};
