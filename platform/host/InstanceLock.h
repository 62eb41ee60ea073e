#pragma once

// One program instance per user and window class, across processes: a lock file that the first
// instance holds for its lifetime, and beside it a local socket on which that instance hears a
// second start ask it to bring its window forward.
//
// Both live in $XDG_RUNTIME_DIR, or in the configuration folder (${XDG_CONFIG_HOME:-~/.config}/
// marchfeud) when there is none. The lock is an advisory lock on the file, so it goes with the
// process however that ends; a socket left behind by a crash is replaced by the next holder.

#include <string>

class InstanceLock
{
public:
    enum class State
    {
        Acquired,
        HeldElsewhere,
        Failed
    };

    // name is the window class, made safe for a file name.
    InstanceLock(std::string folder, const std::string& name);
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State Acquire();
    // Asks the holder to raise its window; false when it cannot be reached.
    bool RequestRaise() const;
    // The requests that arrived since the last call (holder only).
    int TakeRaiseRequests();

    // The folder for the lock and the socket; empty when neither variable gives one.
    static std::string DefaultFolder();

    const std::string& LockPath() const { return lockPath; }
    const std::string& SocketPath() const { return socketPath; }

private:
    std::string folder;
    std::string lockPath;
    std::string socketPath;
    int lockDescriptor = -1;
    int listenDescriptor = -1;
};
