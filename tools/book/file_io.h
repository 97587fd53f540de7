#pragma once

#include <string>
#include <string_view>

// Reads a whole file. Returns false with a message naming the file when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content, std::string& error);

// Writes `content` to a temporary file beside `path` and renames it over `path`, so that a
// failure leaves neither a partial file nor the temporary one behind.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);
