#pragma once

#include <cstddef>
#include <cstdint>

// Whether RTF that another program left can be continued: an append goes on inside the document
// only when the data is one whole document, or it would end up outside it (after a surplus "}")
// or inside a group left open, and readers show only part of the result.

// The offset of the "}" that closes the document when `data` (`length` bytes) opens with "{\rtf"
// and its groups close exactly there, with nothing but blanks and 0 bytes after it; 0 otherwise.
// Braces in control symbols ("\{", "\}") and in \bin data count for nothing; a 0 byte outside
// \bin data, or a "\" with nothing after it, inside the document makes it no document.
size_t RtfDocumentEnd(const uint8_t* data, size_t length);
