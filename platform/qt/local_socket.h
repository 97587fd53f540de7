#pragma once

#include <string>

// The POSIX side of finding a running reader: a listening AF_UNIX socket in the user's private
// folder (runtime_folder.h) that exactly one process holds. A path longer than a socket address
// takes is reached through the folder it lies in. Descriptors returned are the caller's to close.

struct SocketConnection {
    int fd = -1;              // connected to a listener of this user
    bool nobodyThere = false; // no socket or no listener there: nobody runs
    bool silent = false;      // a listener is there but did not take the connection in time
    std::string error;        // why fd is -1 when somebody may be there
};

// Connects to the socket at path.
SocketConnection ConnectToSocket(const std::string& path);

struct SocketClaim {
    int connected = -1;  // another process of ours listens: connected to it
    int listening = -1;  // nobody did: this process listens now
    bool silent = false; // a listener is there but did not take the connection in time
    std::string error;   // neither could be done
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
