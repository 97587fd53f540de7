#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t MODE_BITS = 07777;
constexpr const char* TEMPORARY_PATTERN = ".XXXXXX";

std::string Reason(int code) { return std::strerror(code); }

bool Fail(std::string& error, const std::string& path, const char* what, int code)
{
    error = path + ": " + what + ": " + Reason(code);
    return false;
}

// Writes all of `content`, resuming after short writes and interruptions.
bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

mode_t ProcessUmask()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool WriteInPlace(const std::string& path, std::string_view content, std::string& error)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return Fail(error, path, "cannot be opened for writing", errno);
    }
    bool written = WriteAll(fd, content);
    int code = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    return written || Fail(error, path, "cannot be written", code);
}

// The file `path` names, through any symlinks; `path` itself when it does not exist yet.
bool ResolveTarget(const std::string& path, std::string& target, struct stat& status, bool& exists, std::string& error)
{
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return Fail(error, path, "cannot be examined", errno);
        }
        exists = false;
        target = path;
        return true;
    }
    exists = true;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return Fail(error, path, "cannot be resolved", errno);
    }
    target = resolved;
    return true;
}

} // namespace

bool ReplaceFileContent(const std::string& path, std::string_view content, std::string& error)
{
    std::string target;
    struct stat status{};
    bool exists = false;
    if (!ResolveTarget(path, target, status, exists, error)) {
        return false;
    }
    if (exists && !S_ISREG(status.st_mode)) {
        return WriteInPlace(path, content, error);
    }
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // Hidden and unique: mkstemp creates it anew, never through something already there.
    std::string temporary = folder + "." + name + TEMPORARY_PATTERN;
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return Fail(error, path, "no temporary file can be created beside it", errno);
    }
    mode_t mode = exists ? status.st_mode & MODE_BITS : NEW_FILE_MODE & ~ProcessUmask();
    const char* step = "cannot be written";
    bool done = WriteAll(fd, content);
    if (done && ::fchmod(fd, mode) != 0) {
        step = "cannot be given its permissions";
        done = false;
    }
    if (done && ::fsync(fd) != 0) {
        step = "cannot be flushed to disk";
        done = false;
    }
    int code = errno;
    if (::close(fd) != 0 && done) {
        code = errno;
        done = false;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        code = errno;
        step = "cannot be replaced";
        done = false;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return Fail(error, path, step, code);
    }
    return true;
}
