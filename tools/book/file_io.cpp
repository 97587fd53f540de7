#include "tools/book/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t READ_CHUNK = 1 << 16;
constexpr const char* TEMPORARY_SUFFIX = ".partial";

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
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = path + ": cannot be read";
        return false;
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error)
{
    const std::string temporary = path + TEMPORARY_SUFFIX;
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        error = temporary + ": cannot be created: " + Reason();
        return false;
    }
    bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = temporary + ": cannot be written: " + Reason();
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = path + ": cannot be replaced: " + Reason();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
