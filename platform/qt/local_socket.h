#pragma once

#include <string>

// The POSIX side of finding a running reader: the user's private folder, and a listening
// AF_UNIX socket in it that exactly one process holds. Descriptors returned are the caller's to
// close.

// The folder where the user's sockets may live: $XDG_RUNTIME_DIR when it is a folder of ours that
// nobody else may enter, else "orvanel-UID" under $TMPDIR (or /tmp), made with mode 0700 and
// checked to be ours and private. Empty, with the reason in *why, when neither is safe.
std::string PrivateRuntimeFolder(std::string* why);

// Connects to the socket at path; -1 when that fails, with *nobodyThere true when no socket or
// no listener is there (rather than a listener of another user, or one that does not answer).
int ConnectToSocket(const std::string& path, bool* nobodyThere);

struct SocketClaim {
    int connected = -1; // another process of ours listens: connected to it
    int listening = -1; // nobody did: this process listens now
    std::string error;  // neither could be done
};

// Connects to the socket at path, or, when nobody answers, binds and listens there; the lock
// file beside it is held across both, so that of processes doing this together one listens and
// the others connect to it.
SocketClaim ConnectOrListen(const std::string& path);

// Accepts a waiting connection without blocking; -1 when none waits or the peer is another user.
int AcceptSameUser(int listening);

// Whether the process at the other end of a connected socket runs as this user.
bool PeerIsSameUser(int fd);

// Sends the whole text, waiting at most timeoutMs for room; false on failure or time-out.
bool SendAll(int fd, const std::string& text, int timeoutMs);

// Reads up to the first newline, at most maxLength bytes, waiting at most timeoutMs; the line
// without its newline, or nothing on failure, time-out or an over-long line.
bool ReceiveLine(int fd, std::string* line, size_t maxLength, int timeoutMs);
