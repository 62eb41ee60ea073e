#pragma once

// One run of a program over a folder, across processes: a lock file "<stem>.lock" in the folder
// that the first run holds for its lifetime, and beside it a local socket "<stem>.socket" on which
// that run hears a later start ask it to bring its window forward.
//
// The programs lock the folder of the program file, where their saves go, so that two runs over
// the same saves exclude each other whatever else they share; the form viewer locks one viewer
// window per user in the runtime folder (DefaultFolder). The lock is an advisory lock on the open
// file, so it goes with the process however that ends: a lock file that a crash left behind makes
// no later run refuse, and a socket left behind is replaced by the next holder. A holder that ends
// normally removes both files.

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

    // stem names the files; a character other than a letter, a digit or '-' becomes '_'.
    InstanceLock(std::string folder, const std::string& stem);
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock, making the folder when it is missing. Failed when the folder cannot hold the
    // lock file (none named, not writable, a link in the file's place).
    State Acquire();
    // The holder opens the socket on which it hears raise requests; false when it cannot (a path too
    // long for a socket, a file system without them), and a later start then cannot reach it.
    bool Listen();
    // Asks the holder to raise its window; false when it cannot be reached.
    bool RequestRaise() const;
    // The requests that arrived since the last call (holder only).
    int TakeRaiseRequests();

    // The user's folder for a lock per user: $XDG_RUNTIME_DIR, or the configuration folder
    // (${XDG_CONFIG_HOME:-~/.config}/marchfeud) when there is none; empty when no variable gives one.
    static std::string DefaultFolder();

    const std::string& Folder() const { return folder; }
    const std::string& LockPath() const { return lockPath; }
    const std::string& SocketPath() const { return socketPath; }

private:
    std::string folder;
    std::string lockPath;
    std::string socketPath;
    int lockDescriptor = -1;
    int listenDescriptor = -1;
};
