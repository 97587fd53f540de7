/*
 * Finds the one process of this user that listens at an AF_UNIX socket path, or becomes it.
 * ConnectOrListen takes an exclusive flock on a lock file beside the path and tries
 * ConnectToSocket; only when nobody is there does it bind a new listening socket, so of several
 * starts racing, one listens. Connecting and accepting both check through SO_PEERCRED that the
 * peer runs as this user. SendAll and ReceiveLine move text over a connected socket with
 * nonblocking calls, each wait bounded by poll. SocketAddress reaches paths too long for sun_path
 * through /proc/self/fd and an open descriptor of their folder.
 */
#include "platform/qt/local_socket.h"

#include <cerrno>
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

constexpr mode_t LOCK_FILE_MODE = 0600;
constexpr int LISTEN_BACKLOG = 16;
// Bound on how long connect may wait for a listener whose queue is full; applied as SO_SNDTIMEO in
// ConnectToSocket.
constexpr time_t CONNECT_TIMEOUT_S = 5;
constexpr const char* LOCK_SUFFIX = ".lock";
// A folder open in this process, named without its own path.
constexpr const char* OPEN_FOLDER_PREFIX = "/proc/self/fd/";

// A socket address for a path; a path too long for it is given through its open folder, which
// stays open while the address is in use.
class SocketAddress {
public:
    // Tries the path as given first. Failing that, it opens the parent folder with O_PATH and
    // names the socket by the folder's descriptor: a folder opened as descriptor 7 and the name
    // "/reader.sock" give "/proc/self/fd/7/reader.sock". The name alone must still fit, or error_
    // is set.
    explicit SocketAddress(const std::string& path)
    {
        address_.sun_family = AF_UNIX;
        if (Fill(path)) {
            return;
        }
        size_t slash = path.rfind('/');
        if (slash == std::string::npos) {
            error_ = "socket path too long: " + path;
            return;
        }
        // A socket directly under the root has "/" as its folder; substr(0, 0) would give an empty
        // path.
        std::string folder = slash == 0 ? "/" : path.substr(0, slash);
        folder_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_ < 0) {
            error_ = folder + ": " + std::strerror(errno);
            return;
        }
        // substr(slash) keeps the leading slash, which joins the descriptor's path to the name.
        if (!Fill(OPEN_FOLDER_PREFIX + std::to_string(folder_) + path.substr(slash))) {
            error_ = "socket name too long: " + path.substr(slash + 1);
        }
    }
    // The folder stays open until the address goes, which covers the bind or connect that uses the
    // /proc name.
    ~SocketAddress()
    {
        if (folder_ >= 0) {
            close(folder_);
        }
    }
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    // An empty error_ means success; each failure in the constructor sets it.
    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    // The whole sockaddr_un, not the name's length: the structure starts zero-filled and Fill
    // copies the terminating null.
    socklen_t size() const { return sizeof address_; }

private:
    bool Fill(const std::string& path)
    {
        // sun_path must hold the name and its null, so a name exactly as long as sun_path is
        // refused.
        if (path.size() >= sizeof address_.sun_path) {
            return false;
        }
        std::memcpy(address_.sun_path, path.c_str(), path.size() + 1);
        return true;
    }

    sockaddr_un address_{};
    int folder_ = -1;
    std::string error_;
};

// Close-on-exec, so a launched child does not inherit the descriptor.
int NewSocket()
{
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

// Lets others of this user find us: bound and listening at path, whatever stale file was there.
int Listen(const std::string& path, std::string* error)
{
    SocketAddress address(path);
    if (!address.valid()) {
        *error = address.error();
        return -1;
    }
    int fd = NewSocket();
    if (fd < 0) {
        *error = std::strerror(errno);
        return -1;
    }
    // Only a socket nobody answers on is left at the name (we hold the lock), so it is stale.
    unlink(path.c_str());
    // Nonblocking, so accept4 in AcceptSameUser returns at once when no connection waits.
    if (bind(fd, address.get(), address.size()) != 0 || listen(fd, LISTEN_BACKLOG) != 0 ||
        fcntl(fd, F_SETFL, O_NONBLOCK) != 0) {
        *error = path + ": " + std::strerror(errno);
        close(fd);
        return -1;
    }
    return fd;
}

// Retries poll on EINTR with the full timeout each time, so a signal can lengthen the wait. False
// on error, on time-out, or when only events other than those asked for, such as POLLHUP, are
// reported.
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

// If the peer's credentials cannot be read, the peer counts as another user.
bool PeerIsSameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

SocketConnection ConnectToSocket(const std::string& path)
{
    SocketConnection connection;
    SocketAddress address(path);
    if (!address.valid()) {
        connection.error = address.error();
        return connection;
    }
    int fd = NewSocket();
    if (fd < 0) {
        connection.error = std::strerror(errno);
        return connection;
    }
    // A listener whose queue is full makes connect wait; a stuck reader must not hang this one.
    timeval limit{CONNECT_TIMEOUT_S, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (connect(fd, address.get(), address.size()) != 0) {
        int code = errno;
        close(fd);
        // ECONNREFUSED (a socket file with no listener) and ENOENT (no file) let the caller take
        // the name; the time-out codes instead mean that a busy listener is there.
        connection.nobodyThere = code == ECONNREFUSED || code == ENOENT;
        connection.silent = code == EAGAIN || code == EWOULDBLOCK || code == ETIMEDOUT;
        connection.error = path + ": " + std::strerror(code);
        return connection;
    }
    // Another user's process could answer at the path; its connection is closed and not handed
    // back.
    if (!PeerIsSameUser(fd)) {
        close(fd);
        connection.error = path + ": something answers there that is not a reader of this user";
        return connection;
    }
    connection.fd = fd;
    return connection;
}

SocketClaim ConnectOrListen(const std::string& path)
{
    SocketClaim claim;
    std::string lockPath = path + LOCK_SUFFIX;
    // O_NOFOLLOW refuses a symbolic link at the lock path.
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
        SocketConnection connection = ConnectToSocket(path);
        claim.connected = connection.fd;
        claim.silent = connection.silent;
        // Only when nobody is there is the name taken. A silent listener or any other failure
        // leaves connected at -1 with the connection's error, and silent tells the busy case
        // apart.
        if (connection.nobodyThere) {
            claim.listening = Listen(path, &claim.error);
        } else if (claim.connected < 0) {
            claim.error = connection.error;
        }
    }
    // Closing the descriptor drops the lock: a listener is in place, or this start gave up.
    close(lock);
    return claim;
}

int AcceptSameUser(int listening)
{
    // The accepted descriptor is nonblocking and close-on-exec. When no connection waits on the
    // nonblocking listener, accept4 fails and -1 is returned.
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

// Each round waits for room and sends what fits, so timeoutMs bounds each wait, not the whole
// text. MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE.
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
        // On EAGAIN or EINTR, written is -1 and nothing is counted.
        sent += written > 0 ? static_cast<size_t>(written) : 0;
    }
    return true;
}

// Reads one byte per recv so that nothing past the newline is taken from the socket. With
// maxLength 3, "abc\n" is accepted, because the size 3 still passes the check before the newline
// is read. "abcd" makes the size 4 and ends the loop with false. A peer that closes before the
// newline also gives false.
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
