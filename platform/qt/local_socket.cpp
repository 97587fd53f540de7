#include "platform/qt/local_socket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr mode_t PRIVATE_FOLDER_MODE = 0700;
constexpr mode_t OTHERS_ACCESS = 0077;
constexpr mode_t LOCK_FILE_MODE = 0600;
constexpr int LISTEN_BACKLOG = 16;
constexpr time_t CONNECT_TIMEOUT_S = 5;
constexpr const char* LOCK_SUFFIX = ".lock";
constexpr const char* FALLBACK_PREFIX = "/orvanel-";

bool IsPrivateFolderOfOurs(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & OTHERS_ACCESS) == 0;
}

bool FillAddress(const std::string& path, sockaddr_un* address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.size() >= sizeof address->sun_path) {
        return false;
    }
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

int NewSocket()
{
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

// Lets others of this user find us: bound and listening at path, whatever stale file was there.
int Listen(const std::string& path, std::string* error)
{
    sockaddr_un address{};
    if (!FillAddress(path, &address)) {
        *error = "socket path too long: " + path;
        return -1;
    }
    int fd = NewSocket();
    if (fd < 0) {
        *error = std::strerror(errno);
        return -1;
    }
    // Only a socket nobody answers on is left at the name (we hold the lock), so it is stale.
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, LISTEN_BACKLOG) != 0 ||
        fcntl(fd, F_SETFL, O_NONBLOCK) != 0) {
        *error = std::strerror(errno);
        close(fd);
        return -1;
    }
    return fd;
}

bool WaitFor(int fd, short events, int timeoutMs)
{
    pollfd entry{fd, events, 0};
    int ready = 0;
    do {
        ready = poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (entry.revents & events) != 0;
}

} // namespace

std::string PrivateRuntimeFolder(std::string* why)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/' && IsPrivateFolderOfOurs(runtime)) {
        return runtime;
    }
    const char* temporary = std::getenv("TMPDIR");
    std::string base = temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
    std::string folder = base + FALLBACK_PREFIX + std::to_string(getuid());
    if (mkdir(folder.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) {
        *why = folder + ": " + std::strerror(errno);
        return {};
    }
    if (!IsPrivateFolderOfOurs(folder)) {
        *why = folder + " is not a private folder of this user";
        return {};
    }
    return folder;
}

bool PeerIsSameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

int ConnectToSocket(const std::string& path, bool* nobodyThere)
{
    *nobodyThere = false;
    sockaddr_un address{};
    if (!FillAddress(path, &address)) {
        return -1;
    }
    int fd = NewSocket();
    if (fd < 0) {
        return -1;
    }
    // A listener whose queue is full makes connect wait; a stuck reader must not hang this one.
    timeval limit{CONNECT_TIMEOUT_S, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        *nobodyThere = errno == ECONNREFUSED || errno == ENOENT;
        close(fd);
        return -1;
    }
    if (!PeerIsSameUser(fd)) {
        close(fd);
        return -1;
    }
    return fd;
}

SocketClaim ConnectOrListen(const std::string& path)
{
    SocketClaim claim;
    std::string lockPath = path + LOCK_SUFFIX;
    int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, LOCK_FILE_MODE);
    if (lock < 0) {
        claim.error = lockPath + ": " + std::strerror(errno);
        return claim;
    }
    int locked = 0;
    do {
        locked = flock(lock, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        claim.error = lockPath + ": " + std::strerror(errno);
    } else {
        bool nobodyThere = false;
        claim.connected = ConnectToSocket(path, &nobodyThere);
        if (nobodyThere) {
            claim.listening = Listen(path, &claim.error);
        } else if (claim.connected < 0) {
            claim.error = path + ": something answers there that is not a reader of this user";
        }
    }
    // Closing the descriptor drops the lock: a listener is in place, or this start gave up.
    close(lock);
    return claim;
}

int AcceptSameUser(int listening)
{
    int fd = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
        return -1;
    }
    if (!PeerIsSameUser(fd)) {
        close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const std::string& text, int timeoutMs)
{
    size_t sent = 0;
    while (sent < text.size()) {
        if (!WaitFor(fd, POLLOUT, timeoutMs)) {
            return false;
        }
        ssize_t written = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        sent += written > 0 ? static_cast<size_t>(written) : 0;
    }
    return true;
}

bool ReceiveLine(int fd, std::string* line, size_t maxLength, int timeoutMs)
{
    line->clear();
    while (line->size() <= maxLength) {
        if (!WaitFor(fd, POLLIN, timeoutMs)) {
            return false;
        }
        char byte = 0;
        ssize_t got = recv(fd, &byte, 1, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            return false;
        }
        if (got < 0) {
            continue;
        }
        if (byte == '\n') {
            return true;
        }
        line->push_back(byte);
    }
    return false;
}
