#include "platform/qt/runtime_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t PRIVATE_FOLDER_MODE = 0700;
constexpr mode_t OTHERS_ACCESS = 0077;
constexpr const char* TEMPORARY_PREFIX = "/orvanel-";
constexpr const char* CACHE_IN_HOME = "/.cache";
constexpr const char* CACHE_SUBFOLDER = "/orvanel";

bool IsPrivateFolderOfOurs(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & OTHERS_ACCESS) == 0;
}

// The value of an environment variable that holds an absolute path; empty otherwise.
std::string AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : "";
}

// Makes the folder (mode 0700) unless it is there, and takes it only when it is ours and private.
bool TakePrivateFolder(const std::string& folder, std::string* why)
{
    if (mkdir(folder.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) {
        *why = folder + ": " + std::strerror(errno);
        return false;
    }
    if (!IsPrivateFolderOfOurs(folder)) {
        *why = folder + " is not a private folder of this user";
        return false;
    }
    return true;
}

std::string TemporaryFolder()
{
    std::string base = AbsoluteFromEnvironment("TMPDIR");
    return (base.empty() ? "/tmp" : base) + TEMPORARY_PREFIX + std::to_string(getuid());
}

// The cache folder lies in the user's home, where nobody else can make names; empty without one.
std::string CacheFolder(std::string* why)
{
    std::string cache = AbsoluteFromEnvironment("XDG_CACHE_HOME");
    if (cache.empty()) {
        std::string home = AbsoluteFromEnvironment("HOME");
        if (home.empty()) {
            *why = "no home folder is set";
            return {};
        }
        cache = home + CACHE_IN_HOME;
    }
    // It may not exist yet; made private, as the desktop makes it.
    if (mkdir(cache.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) {
        *why = cache + ": " + std::strerror(errno);
        return {};
    }
    return cache + CACHE_SUBFOLDER;
}

} // namespace

std::string PrivateRuntimeFolder(std::string* why)
{
    std::string runtime = AbsoluteFromEnvironment("XDG_RUNTIME_DIR");
    if (!runtime.empty() && IsPrivateFolderOfOurs(runtime)) {
        return runtime;
    }
    std::string temporary = TemporaryFolder();
    std::string temporaryWhy;
    if (TakePrivateFolder(temporary, &temporaryWhy)) {
        return temporary;
    }
    std::string cacheWhy;
    std::string cache = CacheFolder(&cacheWhy);
    if (!cache.empty() && TakePrivateFolder(cache, &cacheWhy)) {
        return cache;
    }
    *why = temporaryWhy + "; " + cacheWhy;
    return {};
}
