#include "export/clipboard_export.h"

#include <cstdlib>
#include <cstring>

#include "export/article_text.h"
#include "export/rtf_writer.h"
#include "platform/clipboard.h"
#include "platform/local_memory.h"
#include "state/app_state.h"
#include "state/checked_alloc.h"
#include "store/letter_code.h"
#include "view/article_view.h"

namespace {

// The room a clipboard RTF block keeps beside old data and body: the header or the separator,
// the closing bytes, the 0 and two bytes to spare.
constexpr size_t RTF_SPARE = 2;
constexpr size_t RTF_NEW_DOCUMENT_EXTRA = RTF_HEADER_LENGTH + RTF_CLOSE_LENGTH + 1 + RTF_SPARE;
constexpr size_t RTF_CONTINUATION_EXTRA = RTF_SEPARATOR_LENGTH + RTF_CLOSE_LENGTH + 1 + RTF_SPARE;
static_assert(RTF_NEW_DOCUMENT_EXTRA == 186 && RTF_CONTINUATION_EXTRA == 58);

size_t UnitCount(const char16_t* units)
{
    size_t count = 0;
    while (units[count] != 0) {
        ++count;
    }
    return count;
}

bool IsTrailingSpace(uint8_t byte) { return byte == '\r' || byte == '\n' || byte == ' ' || byte == '\t'; }

// The clipboard's data of `format` when appending; false when memory ran out for it, so the
// export must stop.
bool ReadOld(int append, unsigned format, uint8_t** old, size_t* oldLength)
{
    *old = nullptr;
    *oldLength = 0;
    if (append == 0) {
        return true;
    }
    *old = ReadClipboard(format, oldLength);
    return *old != nullptr || *oldLength == 0;
}

// A clipboard block with the old text and after it the units with their 0; null without memory.
void* TextBlock(const char16_t* units, const uint8_t* old, size_t oldLength)
{
    const size_t newLength = (UnitCount(units) + 1) * sizeof(char16_t);
    auto* block = static_cast<uint8_t*>(LocalAlloc(LMEM_MOVEABLE, oldLength + newLength));
    if (block == nullptr) {
        return nullptr;
    }
    if (oldLength > 0) {
        std::memcpy(block, old, oldLength);
    }
    std::memcpy(block + (oldLength & ~size_t{1}), units, newLength);
    return block;
}

// A clipboard block with the RTF document: a new one around `body`, or `old` continued behind
// the separator (its closing brace and what trails it dropped); null without memory.
void* RtfBlock(const uint8_t* body, const uint8_t* old, size_t oldLength)
{
    const size_t bodyLength = std::strlen(reinterpret_cast<const char*>(body));
    const size_t extra = oldLength > 0 ? RTF_CONTINUATION_EXTRA : RTF_NEW_DOCUMENT_EXTRA;
    auto* block = static_cast<uint8_t*>(LocalAlloc(LMEM_MOVEABLE, bodyLength + oldLength + extra));
    if (block == nullptr) {
        return nullptr;
    }
    size_t p = 0;
    if (oldLength == 0) {
        std::memcpy(block, RTF_HEADER, RTF_HEADER_LENGTH);
        p = RTF_HEADER_LENGTH;
    } else {
        std::memcpy(block, old, oldLength);
        p = oldLength;
        while (p > 0 && IsTrailingSpace(block[p - 1])) {
            --p;
        }
        if (p > 0 && block[p - 1] == '}') {
            --p;
        }
        std::memcpy(block + p, RTF_SEPARATOR, RTF_SEPARATOR_LENGTH);
        p += RTF_SEPARATOR_LENGTH;
    }
    std::memcpy(block + p, body, bodyLength);
    p += bodyLength;
    std::memcpy(block + p, RTF_CLOSE, RTF_CLOSE_LENGTH);
    block[p + RTF_CLOSE_LENGTH] = 0;
    return block;
}

} // namespace

void CopyArticle(ArticleView* view, int append)
{
    if (view == nullptr || view->text == nullptr) {
        return;
    }
    size_t size = 0;
    char16_t* buffer = AllocateTextBuffer(view->text, &size);
    if (buffer == nullptr) {
        return;
    }
    // The export takes the page's order the other way round.
    LetterMapping mapping = PageLetterMapping();
    if (mapping.base >= UNICODE_MAPPING_MIN_BASE) {
        mapping.readingOrder = !mapping.readingOrder;
    }
    const int result = ArticleToText(view->text, buffer, size, mapping);
    if (result == ARTICLE_TEXT_DONE) {
        PutTextOnClipboard(buffer, append);
    }
    std::free(buffer);
}

void PutTextOnClipboard(const char16_t* units, int append)
{
    if (appState.font.fontAsciiBase >= UNICODE_MAPPING_MIN_BASE) {
        PutRtfOnClipboard(units, append);
        return;
    }
    uint8_t* old = nullptr;
    size_t oldLength = 0;
    if (!ReadOld(append, CF_UNICODETEXT, &old, &oldLength)) {
        return;
    }
    void* block = TextBlock(units, old, oldLength);
    std::free(old);
    if (!OpenClipboard(nullptr)) {
        LocalFree(block);
        return;
    }
    EmptyClipboard();
    if (block != nullptr) {
        SetClipboardData(CF_UNICODETEXT, block);
    }
    CloseClipboard();
}

void PutRtfOnClipboard(const char16_t* units, int append)
{
    const unsigned rtfFormat = RegisterClipboardFormat(RTF_FORMAT_NAME);
    uint8_t* old = nullptr;
    size_t oldLength = 0;
    if (!ReadOld(append, rtfFormat, &old, &oldLength)) {
        return;
    }
    uint8_t* oldText = nullptr;
    size_t oldTextLength = 0;
    if (!ReadOld(append, CF_UNICODETEXT, &oldText, &oldTextLength)) {
        std::free(old);
        return;
    }
    // Desktop programs without RTF paste the same text.
    void* textBlock = TextBlock(units, oldText, oldTextLength);
    std::free(oldText);
    if (!OpenClipboard(nullptr)) {
        std::free(old);
        LocalFree(textBlock);
        return;
    }
    EmptyClipboard();
    uint8_t* body = MakeRtf(units);
    if (body == nullptr) {
        std::free(old);
        LocalFree(textBlock);
        CloseClipboard();
        return;
    }
    void* rtfBlock = RtfBlock(body, old, oldLength);
    std::free(old);
    std::free(body);
    if (rtfBlock != nullptr) {
        SetClipboardData(rtfFormat, rtfBlock);
    }
    if (textBlock != nullptr) {
        SetClipboardData(CF_UNICODETEXT, textBlock);
    }
    CloseClipboard();
}

uint8_t* ReadClipboard(unsigned format, size_t* length)
{
    *length = 0;
    if (!OpenClipboard(nullptr)) {
        return nullptr;
    }
    const void* data = GetClipboardData(format);
    if (data == nullptr) {
        CloseClipboard();
        return nullptr;
    }
    if (format == CF_UNICODETEXT) {
        *length = UnitCount(static_cast<const char16_t*>(data)) * sizeof(char16_t);
    } else {
        *length = std::strlen(static_cast<const char*>(data));
    }
    auto* copy = static_cast<uint8_t*>(CheckedAlloc(*length));
    if (copy != nullptr) {
        std::memcpy(copy, data, *length);
    }
    CloseClipboard();
    return copy;
}
