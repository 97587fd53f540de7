/*
 * Prints a compiled resource for inspection. ShowResource finds the resource by id, expands its
 * packed stream with the store's UnCompress, and hands the text to one of two record walkers: the
 * index layout for INDEX_RESOURCE_ID and the article layout for every other id. Each walker reads
 * a fixed header per record. TakeReadingText then turns the NUL-ended letter-code text after that
 * header into UTF-8 in reading order and moves the shared offset on to the next record.
 */
#include "tools/book/show.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>

#include "platform/text_encoding.h"
#include "store/decompress.h"
#include "store/records.h"
#include "tools/book/container.h"
#include "tools/book/display_order.h"
#include "tools/book/letter_code_encoding.h"

namespace {

constexpr int INDEX_INDENT_PER_LEVEL_COLUMNS = 2;
constexpr int FLAGS_HEX_DIGITS = 2;
constexpr int ID_HEX_DIGITS = 4;

// Lets unique_ptr give the expanded buffer back with std::free rather than delete.
struct FreeDeleter {
    void operator()(uint8_t* buffer) const { std::free(buffer); }
};

// The text at `offset` up to its NUL (or the end of the buffer), in reading order as UTF-8.
// `offset` moves past the NUL.
std::string TakeReadingText(std::span<const uint8_t> text, size_t& offset)
{
    size_t end = offset;
    while (end < text.size() && text[end] != 0) {
        ++end;
    }
    // The subspan stops before the NUL; the letter codes go to UTF-16, are reversed for display,
    // then become UTF-8.
    std::string reading = Utf16ToUtf8(ReverseForDisplay(LetterCodeToUtf16(text.subspan(offset, end - offset))));
    // Past the NUL, so the next record's header is read next.
    offset = end + 1;
    return reading;
}

std::string Hex(unsigned value, int digits)
{
    // Room for "0x", four digits and the NUL; with FLAGS_HEX_DIGITS the value 10 prints as "0x0A".
    char hex[sizeof "0xFFFF"];
    std::snprintf(hex, sizeof hex, "0x%0*X", digits, value);
    return hex;
}

void ShowArticleRecords(std::span<const uint8_t> text, std::string& out)
{
    size_t offset = 0;
    // Stops at a record whose flags byte is 0, which ends the list, or when too few bytes remain
    // for a record header.
    while (offset + PARAGRAPH_TEXT_OFFSET <= text.size() && text[offset] != 0) {
        const uint8_t flags = text[offset];
        const uint8_t parameter = text[offset + 1];
        offset += PARAGRAPH_TEXT_OFFSET;
        out += Hex(flags, FLAGS_HEX_DIGITS) + " " + std::to_string(parameter) + " " + TakeReadingText(text, offset) + "\n";
    }
}

void ShowIndexRecords(std::span<const uint8_t> text, std::string& out)
{
    size_t offset = 0;
    while (offset + INDEX_TEXT_OFFSET <= text.size() && text[offset + INDEX_FLAGS_OFFSET] != 0) {
        const uint8_t* record = &text[offset];
        const uint8_t level = IndexRecordLevel(record);
        // Levels 0 and 1 both start at column 0; each deeper level adds
        // INDEX_INDENT_PER_LEVEL_COLUMNS, so level 3 is indented 4 columns.
        std::string line(static_cast<size_t>(level > 0 ? level - 1 : 0) * INDEX_INDENT_PER_LEVEL_COLUMNS, ' ');
        line += "level " + std::to_string(level) + " flags " + Hex(IndexRecordFlags(record), FLAGS_HEX_DIGITS) + " id " +
                Hex(IndexRecordId(record), ID_HEX_DIGITS) + " ";
        offset += INDEX_TEXT_OFFSET;
        out += line + TakeReadingText(text, offset) + "\n";
    }
}

} // namespace

bool ShowResource(const std::vector<CompiledResource>& resources, uint16_t id, std::string& out, std::string& error)
{
    const CompiledResource* found = nullptr;
    // No early exit, so with duplicate ids the last matching resource is shown.
    for (const CompiledResource& resource : resources) {
        if (resource.id == id) {
            found = &resource;
        }
    }
    if (found == nullptr) {
        error = "there is no resource " + std::to_string(id);
        return false;
    }
    std::span<const uint8_t> bytes(found->bytes);
    // The container header gives the packed and expanded lengths as big-endian 16-bit fields; the
    // stream itself begins at CONTAINER_STREAM_OFFSET.
    PackedStream stream{bytes.data() + CONTAINER_STREAM_OFFSET, ReadBigEndian16At(bytes, CONTAINER_PACKED_LENGTH_OFFSET),
                        ReadBigEndian16At(bytes, CONTAINER_TEXT_LENGTH_OFFSET)};
    int code = 0;
    std::unique_ptr<uint8_t, FreeDeleter> buffer(UnCompress(stream, &code));
    if (buffer == nullptr) {
        error = "resource " + std::to_string(id) + " does not decompress (code " + std::to_string(code) + ")";
        return false;
    }
    // The span is stream.textLength bytes long, so the walkers' bounds checks hold to the expanded
    // text.
    std::span<const uint8_t> text(buffer.get(), stream.textLength);
    if (id == INDEX_RESOURCE_ID) {
        ShowIndexRecords(text, out);
    } else {
        ShowArticleRecords(text, out);
    }
    return true;
}
