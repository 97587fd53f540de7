/*
 * Writes test articles as flat byte vectors in the same record layout the loader produces. Add
 * appends one record (flags, parameter, text, closing 0) and returns where its text begins.
 * FinishedBytes appends the four-zero ending only on its first call. MakeArticle and BuildArticle
 * run a list of specs through one builder, and BuildArticle also hands the result over in malloc'd
 * memory. TextOffsetOf works out the same text offsets arithmetically, without building anything.
 */
#include "tests/support/article_builder.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// Flags and parameter before a record's text, and the 0 after it.
constexpr size_t RECORD_HEAD = 2;
constexpr size_t TEXT_END = 1;
// The flags, the parameter and the empty text's 0 of the zero record, then the one extra 0.
constexpr uint8_t ARTICLE_ENDING[] = {0, 0, 0, 0};

// Uses malloc so that the caller releases the copy with free, as it would a loaded article. If
// malloc fails, nothing is copied and null is returned.
uint8_t* MallocCopy(const std::vector<uint8_t>& bytes)
{
    auto* copy = static_cast<uint8_t*>(std::malloc(bytes.size()));
    if (copy != nullptr) {
        std::memcpy(copy, bytes.data(), bytes.size());
    }
    return copy;
}

} // namespace

uint16_t ArticleBuilder::Add(uint8_t flags, std::string_view text, uint8_t parameter)
{
    bytes_.push_back(flags);
    bytes_.push_back(parameter);
    // Taken after the two head bytes, so the first record's text starts at 2.
    const auto start = static_cast<uint16_t>(bytes_.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
    return start;
}

const std::vector<uint8_t>& ArticleBuilder::FinishedBytes()
{
    if (!finished_) {
        bytes_.insert(bytes_.end(), std::begin(ARTICLE_ENDING), std::end(ARTICLE_ENDING));
        finished_ = true;
    }
    return bytes_;
}

uint8_t* ArticleBuilder::FinishCopy()
{
    return MallocCopy(FinishedBytes());
}

std::vector<uint8_t> MakeArticle(const std::vector<ParagraphSpec>& paragraphs)
{
    ArticleBuilder builder;
    for (const ParagraphSpec& paragraph : paragraphs) {
        builder.Add(paragraph.flags, paragraph.text, paragraph.parameter);
    }
    return builder.FinishedBytes();
}

uint8_t* BuildArticle(const std::vector<ParagraphSpec>& paragraphs)
{
    return MallocCopy(MakeArticle(paragraphs));
}

uint16_t TextOffsetOf(const std::vector<ParagraphSpec>& paragraphs, size_t index)
{
    size_t offset = 0;
    for (size_t i = 0; i < index; ++i) {
        // Each earlier record takes its two head bytes, its text and its closing 0. For example,
        // with texts "ab" and "c", index 1 gives (2 + 2 + 1) + 2 = 7, the same value Add returned
        // for the second record.
        offset += RECORD_HEAD + paragraphs[i].text.size() + TEXT_END;
    }
    return static_cast<uint16_t>(offset + RECORD_HEAD);
}
