#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/translation.h"

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t MODE_BITS = 07777;
constexpr const char* TEMPORARY_PATTERN = ".XXXXXX";
// The letters or digits that mkstemp puts in place of the X's.
constexpr size_t TEMPORARY_RANDOM_LENGTH = 6;
// A cleaner may take a new temporary's name before its writer locks it; the writer then makes
// another. Each try loses only to a cleaner running at that very moment.
constexpr int TEMPORARY_TRIES = 8;

std::string Reason(int code) { return std::strerror(code); }

// `what` is a template: %1 the path, %2 the system's reason.
bool Fail(std::string& error, const std::string& path, const char16_t* what, int code)
{
    error = FormatTextUtf8(what, {path, Reason(code)});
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
        return Fail(error, path, u"%1: cannot be opened for writing: %2", errno);
    }
    bool written = WriteAll(fd, content);
    int code = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    return written || Fail(error, path, u"%1: cannot be written: %2", code);
}

// The file `path` names, through any symlinks; `path` itself when it does not exist yet.
bool ResolveTarget(const std::string& path, std::string& target, struct stat& status, bool& exists, std::string& error)
{
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return Fail(error, path, u"%1: cannot be examined: %2", errno);
        }
        exists = false;
        target = path;
        return true;
    }
    exists = true;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return Fail(error, path, u"%1: cannot be resolved: %2", errno);
    }
    target = resolved;
    return true;
}

// The folder part (with its slash, or empty) and the name of a resolved path.
void SplitTarget(const std::string& target, std::string& folder, std::string& name)
{
    size_t slash = target.rfind('/');
    folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    name = slash == std::string::npos ? target : target.substr(slash + 1);
}

// Hidden and unique: mkstemp creates it anew, never through something already there.
std::string TemporaryPattern(const std::string& folder, const std::string& name)
{
    return folder + "." + name + TEMPORARY_PATTERN;
}

bool IsTemporaryName(std::string_view entry, std::string_view name)
{
    if (entry.size() != name.size() + 2 + TEMPORARY_RANDOM_LENGTH || entry[0] != '.' ||
        entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.') {
        return false;
    }
    for (char c : entry.substr(name.size() + 2)) {
        bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            return false;
        }
    }
    return true;
}

// Whether `path` still names the file open at `fd`.
bool NamesOpenFile(const std::string& path, int fd)
{
    struct stat named{};
    struct stat open{};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

void WaitForLock(int fd)
{
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// A new temporary file made from `temporary` (a pattern, the name on return), open for writing,
// and locked through `lock` (-1 when it could not be opened), a descriptor of its own: the lock
// then lasts past closing the written descriptor until the rename is done. -1 with errno set
// when no file can be made.
int CreateLockedTemporary(std::string& temporary, int& lock)
{
    const std::string pattern = temporary;
    for (int attempt = 0; attempt < TEMPORARY_TRIES; ++attempt) {
        temporary = pattern;
        int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        lock = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        // On a file system without locks the writer goes on without one: no cleaner can lock the
        // file there, so none removes it either.
        if (lock >= 0) {
            WaitForLock(lock);
        }
        if (NamesOpenFile(temporary, fd)) {
            return fd;
        }
        // A cleaner removed the file before it was locked; the name may be someone else's by now.
        if (lock >= 0) {
            ::close(lock);
            lock = -1;
        }
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

} // namespace

void RemoveStaleTemporaries(const std::string& path)
{
    std::string target;
    struct stat status{};
    bool exists = false;
    std::string error;
    if (!ResolveTarget(path, target, status, exists, error)) {
        return;
    }
    std::string folder;
    std::string name;
    SplitTarget(target, folder, name);
    DIR* entries = ::opendir(folder.empty() ? "." : folder.c_str());
    if (entries == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (!IsTemporaryName(entry->d_name, name)) {
            continue;
        }
        std::string candidate = folder + entry->d_name;
        int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        // The kernel drops a writer's lock when the writer ends: an unlocked one has no writer left.
        // Holding the lock, no writer can rename or remove the file under us.
        struct stat info{};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && NamesOpenFile(candidate, fd)) {
            ::unlink(candidate.c_str());
        }
        ::close(fd);
    }
    ::closedir(entries);
}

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
    std::string folder;
    std::string name;
    SplitTarget(target, folder, name);
    std::string temporary = TemporaryPattern(folder, name);
    int lock = -1;
    int fd = CreateLockedTemporary(temporary, lock);
    if (fd < 0) {
        return Fail(error, path, u"%1: no temporary file can be created beside it: %2", errno);
    }
    mode_t mode = exists ? status.st_mode & MODE_BITS : NEW_FILE_MODE & ~ProcessUmask();
    const char16_t* step = u"%1: cannot be written: %2";
    bool done = WriteAll(fd, content);
    if (done && ::fchmod(fd, mode) != 0) {
        step = u"%1: cannot be given its permissions: %2";
        done = false;
    }
    if (done && ::fsync(fd) != 0) {
        step = u"%1: cannot be flushed to disk: %2";
        done = false;
    }
    int code = errno;
    if (::close(fd) != 0 && done) {
        code = errno;
        done = false;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        code = errno;
        step = u"%1: cannot be replaced: %2";
        done = false;
    }
    if (!done) {
        ::unlink(temporary.c_str());
    }
    if (lock >= 0) {
        ::close(lock);
    }
    return done || Fail(error, path, step, code);
}
