/*
 * Reads a file into a string in 64 KiB chunks and reports the system's reason when the file cannot
 * be opened.
 */
#include "tools/book/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t READ_CHUNK = 1 << 16;

// Must run right after the failing call, before anything else can change errno.
std::string Reason() { return std::strerror(errno); }

} // namespace

bool ReadWholeFile(const std::string& path, std::string& content, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = path + ": cannot be read: " + Reason();
        return false;
    }
    content.clear();
    char chunk[READ_CHUNK];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        content.append(chunk, got);
    }
    // fread returns 0 both at end of file and on error; ferror tells the two apart, and the file
    // is closed in both cases.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = path + ": cannot be read";
        return false;
    }
    return true;
}
