#include "export/clipboard_export.h"

#include <cstdlib>
#include <cstring>

#include "export/article_text.h"
#include "export/rtf_document.h"
#include "export/rtf_writer.h"
#include "platform/clipboard.h"
#include "platform/local_memory.h"
#include "state/app_state.h"
#include "state/checked_alloc.h"
#include "store/letter_code.h"
#include "view/article_view.h"

namespace {

// The room a clipboard RTF block keeps beside old data and body: the header, or the group the
// continuation goes in with its separator; the closing bytes, the 0 and two bytes to spare.
constexpr size_t RTF_SPARE = 2;
constexpr size_t RTF_NEW_DOCUMENT_EXTRA = RTF_HEADER_LENGTH + RTF_CLOSE_LENGTH + 1 + RTF_SPARE;
constexpr size_t RTF_CONTINUATION_EXTRA = RTF_CONTINUATION_OPEN_LENGTH + RTF_SEPARATOR_LENGTH +
                                          RTF_CONTINUATION_CLOSE_LENGTH + RTF_CLOSE_LENGTH + 1 + RTF_SPARE;

// What an append goes on from: a copy of the clipboard's data of one format.
struct OldData {
    uint8_t* bytes = nullptr;
    size_t length = 0;
};

size_t UnitCount(const char16_t* units)
{
    size_t count = 0;
    while (units[count] != 0) {
        ++count;
    }
    return count;
}

// The open clipboard's data of `format` into `old`; false when memory ran out for it, so the
// export must stop.
bool CopyClipboardData(unsigned format, OldData* old)
{
    const void* data = GetClipboardData(format);
    if (data == nullptr) {
        return true;
    }
    if (format == CF_UNICODETEXT) {
        old->length = UnitCount(static_cast<const char16_t*>(data)) * sizeof(char16_t);
    } else {
        old->length = std::strlen(static_cast<const char*>(data));
    }
    old->bytes = static_cast<uint8_t*>(CheckedAlloc(old->length));
    if (old->bytes == nullptr) {
        return false;
    }
    std::memcpy(old->bytes, data, old->length);
    return true;
}

// When appending, the clipboard's data of `rtfFormat` (none when 0) and its text, read in one
// opening of the clipboard: an owner that does not answer then costs one wait, not one a format.
// False when memory ran out, with nothing left to free.
bool ReadOld(int append, unsigned rtfFormat, OldData* rtf, OldData* text)
{
    if (append == 0 || !OpenClipboard(nullptr)) {
        return true;
    }
    const bool read = (rtfFormat == 0 || CopyClipboardData(rtfFormat, rtf)) && CopyClipboardData(CF_UNICODETEXT, text);
    CloseClipboard();
    if (!read) {
        std::free(rtf->bytes);
        std::free(text->bytes);
        *rtf = OldData{};
        *text = OldData{};
    }
    return read;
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

// A clipboard block with the RTF document: a new one around `body`, or the old document continued
// from `oldKept` bytes of it (up to its closing brace) by the body in a group of its own behind
// the separator; null without memory.
void* RtfBlock(const uint8_t* body, const uint8_t* old, size_t oldKept)
{
    const size_t bodyLength = std::strlen(reinterpret_cast<const char*>(body));
    const size_t extra = oldKept > 0 ? RTF_CONTINUATION_EXTRA : RTF_NEW_DOCUMENT_EXTRA;
    auto* block = static_cast<uint8_t*>(LocalAlloc(LMEM_MOVEABLE, bodyLength + oldKept + extra));
    if (block == nullptr) {
        return nullptr;
    }
    size_t p = 0;
    if (oldKept == 0) {
        std::memcpy(block, RTF_HEADER, RTF_HEADER_LENGTH);
        p = RTF_HEADER_LENGTH;
    } else {
        std::memcpy(block, old, oldKept);
        p = oldKept;
        std::memcpy(block + p, RTF_CONTINUATION_OPEN, RTF_CONTINUATION_OPEN_LENGTH);
        p += RTF_CONTINUATION_OPEN_LENGTH;
        std::memcpy(block + p, RTF_SEPARATOR, RTF_SEPARATOR_LENGTH);
        p += RTF_SEPARATOR_LENGTH;
    }
    std::memcpy(block + p, body, bodyLength);
    p += bodyLength;
    if (oldKept > 0) {
        std::memcpy(block + p, RTF_CONTINUATION_CLOSE, RTF_CONTINUATION_CLOSE_LENGTH);
        p += RTF_CONTINUATION_CLOSE_LENGTH;
    }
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
    const int result = ArticleToText(view->text, buffer, size, ExportLetterMapping());
    if (result == ARTICLE_TEXT_DONE) {
        PutTextOnClipboard(buffer, append);
    }
    std::free(buffer);
}

LetterMapping ExportLetterMapping()
{
    // The export takes the page's order the other way round.
    LetterMapping mapping = PageLetterMapping();
    if (mapping.base >= UNICODE_MAPPING_MIN_BASE) {
        mapping.readingOrder = !mapping.readingOrder;
    }
    return mapping;
}

void PutTextOnClipboard(const char16_t* units, int append)
{
    if (appState.font.fontAsciiBase >= UNICODE_MAPPING_MIN_BASE) {
        PutRtfOnClipboard(units, append);
        return;
    }
    OldData none;
    OldData old;
    if (!ReadOld(append, 0, &none, &old)) {
        return;
    }
    void* block = TextBlock(units, old.bytes, old.length);
    std::free(old.bytes);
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
    OldData old;
    OldData oldText;
    if (!ReadOld(append, rtfFormat, &old, &oldText)) {
        return;
    }
    // RTF that is not one whole document is appended to as text is when there is no RTF: the RTF
    // starts anew and the text goes on.
    const size_t oldKept = RtfDocumentEnd(old.bytes, old.length);
    // Desktop programs without RTF paste the same text.
    void* textBlock = TextBlock(units, oldText.bytes, oldText.length);
    std::free(oldText.bytes);
    if (!OpenClipboard(nullptr)) {
        std::free(old.bytes);
        LocalFree(textBlock);
        return;
    }
    EmptyClipboard();
    uint8_t* body = MakeRtf(units);
    if (body == nullptr) {
        std::free(old.bytes);
        LocalFree(textBlock);
        CloseClipboard();
        return;
    }
    void* rtfBlock = RtfBlock(body, old.bytes, oldKept);
    std::free(old.bytes);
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
    OldData data;
    CopyClipboardData(format, &data);
    CloseClipboard();
    *length = data.length;
    return data.bytes;
}
