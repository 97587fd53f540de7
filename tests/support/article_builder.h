#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Made-up articles for tests, ended as the loader ends the shipped ones: a whole zero record
// (flags 0, parameter 0, an empty text) and one more 0, so that a reader that takes the last
// record's bytes whole stays inside the buffer.

// One paragraph record: flags, parameter and its letter-code text.
struct ParagraphSpec {
    uint8_t flags;
    uint8_t parameter;
    std::string text;
};

// An article built record by record.
class ArticleBuilder {
public:
    // Adds a record; returns the offset of its first text byte.
    uint16_t Add(uint8_t flags, std::string_view text, uint8_t parameter = 0);
    // The article's bytes with its ending, valid while the builder lives; later calls add no
    // second ending.
    const std::vector<uint8_t>& FinishedBytes();
    const uint8_t* Finish() { return FinishedBytes().data(); }
    // The finished article as a malloc'd copy the caller frees, as LoadArticle hands one over.
    uint8_t* FinishCopy();

private:
    std::vector<uint8_t> bytes_;
    bool finished_ = false;
};

// The bytes of an article of these records.
std::vector<uint8_t> MakeArticle(const std::vector<ParagraphSpec>& paragraphs);
// The same as a malloc'd buffer the caller frees, as LoadArticle hands one over.
uint8_t* BuildArticle(const std::vector<ParagraphSpec>& paragraphs);
// Offset of paragraph `index`'s text in an article of `paragraphs`.
uint16_t TextOffsetOf(const std::vector<ParagraphSpec>& paragraphs, size_t index);
