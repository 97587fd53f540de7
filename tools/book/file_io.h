#pragma once

#include <string>

// Reads a whole file. Returns false with a message naming the file when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content, std::string& error);
