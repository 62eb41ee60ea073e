#pragma once

// One run of a program over a folder, across processes: an advisory lock on the folder itself,
// which the first run holds for its lifetime, and a local socket on which that run hears a later
// start ask it to bring its window forward.
//
// The lock needs no file and no write access: whoever may read the folder takes it, whatever files
// other runs (of this user or another) left in it, and a read-only folder is locked like any
// other. It goes with the process however that ends. The programs lock the folder of the program
// file, where their saves go, so that two runs over the same saves exclude each other whatever else
// they share; the form viewer locks a folder of its own per window class in the user's runtime
// folder (UserFolder).
//
// The socket lies in the abstract namespace, named after the lock's name and the folder's device
// and inode: the same for every path that leads to the folder, as short whatever that path's
// length, no file to leave behind, and gone with the process that listened on it.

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

    // name names the socket; a character other than a letter, a digit or '-' becomes '_'.
    InstanceLock(std::string folder, const std::string& name);
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock, making the folder when it is missing. Failed when the folder cannot be locked
    // (none named, not a folder, not readable, a file system without locks); Failure tells why.
    State Acquire();
    // The holder opens the socket on which it hears raise requests; false when it cannot (Failure
    // tells why), and a later start then cannot bring its window forward.
    bool Listen();
    // Asks the holder to raise its window; false when it cannot be reached.
    bool RequestRaise() const;
    // The requests that arrived since the last call (holder only).
    int TakeRaiseRequests();

    // The user's folder for a lock per user named `name`: below $XDG_RUNTIME_DIR, or below the
    // configuration folder (${XDG_CONFIG_HOME:-~/.config}/marchfeud) when there is none; empty when
    // no variable gives one.
    static std::string UserFolder(const std::string& name);

    const std::string& Folder() const { return folder; }
    // Why the last Acquire or Listen failed; empty when neither did.
    const std::string& Failure() const { return failure; }
    // The socket's name in the abstract namespace (without its leading NUL); empty until Acquire
    // has found the folder.
    const std::string& SocketName() const { return socketName; }

private:
    // Notes why an operation failed: `what`, or the text of errno when null.
    void NoteFailure(const char* what);

    std::string folder;
    std::string name;
    std::string socketName;
    std::string failure;
    int lockDescriptor = -1;
    int listenDescriptor = -1;
};
