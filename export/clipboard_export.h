#pragma once

#include <cstddef>
#include <cstdint>

#include "store/letter_code.h"

struct ArticleView;

// "&Copy" and "&Append to ClipBoard": the view's article on the clipboard. With the Unicode Hebrew
// mapping it goes as an RTF document in reading order (and, for programs without RTF, as the same
// text); with an 8-bit mapping as Unicode text.

// Mappings from this letter base up are Unicode: their export is RTF and is reversed into reading
// order exactly when the display is not.
constexpr int32_t UNICODE_MAPPING_MIN_BASE = 257;

constexpr const char16_t* RTF_FORMAT_NAME = u"Rich Text Format";

// Puts the view's article on the clipboard, after what it holds when `append` is 1. Nothing
// happens without a view or text.
void CopyArticle(ArticleView* view, int append);

// The mapping the export writes letters in: the page's, in reading order with a Unicode mapping
// exactly when the page is not.
LetterMapping ExportLetterMapping();

// Places the NUL-terminated `units` on the clipboard as the mapping asks: as Unicode text, after
// the clipboard's text when appending, or through PutRtfOnClipboard.
void PutTextOnClipboard(const char16_t* units, int append);

// Places the RTF document of `units`, when appending continued from the clipboard's RTF behind a
// separator line, together with the plain text (appended to the clipboard's text likewise).
void PutRtfOnClipboard(const char16_t* units, int append);

// A copy (from CheckedAlloc; no terminator added) of the clipboard's data of `format` up to its
// terminator: the first 0 unit for Unicode text, the first 0 byte otherwise. Its size in bytes
// goes to `length`. Null with `length` 0 when the clipboard cannot be opened or holds nothing of
// that format; null with `length` above 0 when memory ran out for the copy.
uint8_t* ReadClipboard(unsigned format, size_t* length);
