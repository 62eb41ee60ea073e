/*
 * Keeps one run per folder across processes by taking a non-blocking exclusive flock on the
 * folder's own descriptor, and lets a later start reach the holder through a stream socket in the
 * abstract namespace. Acquire comes first: it creates the folder and its parents, derives the
 * socket name from the lock name and the folder's device and inode, then locks the folder. Listen
 * binds that name for the holder, RequestRaise connects to it from another run, and
 * TakeRaiseRequests drains the pending connections.
 */
#include "platform/host/InstanceLock.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// Long enough for any name the programs give, short enough that the socket's name (with the
// folder's device and inode) always fits an address.
constexpr std::size_t NameLength = 64;

// Takes at most NameLength characters and replaces anything other than an ASCII letter, digit or
// '-' with '_', so "My Game!" becomes "My_Game_". The result never holds a NUL or '/'.
std::string SafeName(const std::string& name)
{
    std::string safe;
    for (char c : name.substr(0, NameLength))
    {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        safe.push_back(plain ? c : '_');
    }
    return safe;
}

// The address of a name in the abstract namespace (its first byte NUL), and its length, which
// ends the name: what follows it in the structure is not part of it.
socklen_t SocketAddress(const std::string& name, sockaddr_un& address)
{
    // The path must hold the leading NUL, the name and two dash-prefixed hexadecimal numbers of at
    // most 16 digits each.
    static_assert(sizeof(sockaddr_un{}.sun_path) > 1 + NameLength + 2 * 16 + 2);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    // The length counts only the bytes used, because an abstract name is not NUL-terminated and
    // trailing zero bytes would otherwise become part of it.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}
} // namespace

InstanceLock::InstanceLock(std::string lockFolder, const std::string& lockName)
    : folder(std::move(lockFolder)), name(SafeName(lockName))
{
}

InstanceLock::~InstanceLock()
{
    if (listenDescriptor >= 0)
        close(listenDescriptor);
    if (lockDescriptor >= 0)
        close(lockDescriptor);
}

std::string InstanceLock::UserFolder(const std::string& lockName)
{
    // Each variable is used only when it holds an absolute path; an unset, empty or relative one
    // falls through to the next.
    const std::string leaf = "/" + SafeName(lockName);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/')
        return runtime + leaf;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/')
        return std::string(config) + "/marchfeud" + leaf;
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::string(home) + "/.config/marchfeud" + leaf;
    return std::string();
}

void InstanceLock::NoteFailure(const char* what)
{
    failure = what ? what : std::strerror(errno);
}

InstanceLock::State InstanceLock::Acquire()
{
    if (lockDescriptor >= 0)
        return State::Acquired;
    failure.clear();
    if (folder.empty())
    {
        NoteFailure("no folder is named");
        return State::Failed;
    }
    // Creates each ancestor in turn. The search starts at index 1 so a leading '/' gives no empty
    // path. Errors are ignored, since existing folders fail with EEXIST and a real problem shows
    // at open below.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        mkdir(folder.substr(0, slash).c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    // Read access is all a lock on the folder needs.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
    {
        NoteFailure(nullptr);
        return State::Failed;
    }
    struct stat identity;
    if (fstat(descriptor, &identity) != 0)
    {
        NoteFailure(nullptr);
        close(descriptor);
        return State::Failed;
    }
    char numbers[40];
    std::snprintf(numbers, sizeof numbers, "-%llx-%llx", static_cast<unsigned long long>(identity.st_dev),
                  static_cast<unsigned long long>(identity.st_ino));
    // The name is set before the lock is tried, so a run that gets HeldElsewhere can still use
    // RequestRaise to reach the holder.
    socketName = name + numbers;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK)
            return State::HeldElsewhere;
        NoteFailure(std::strerror(error));
        return State::Failed;
    }
    // The descriptor stays open until the destructor or the process ends, and closing it releases
    // the lock.
    lockDescriptor = descriptor;
    return State::Acquired;
}

bool InstanceLock::Listen()
{
    if (lockDescriptor < 0)
    {
        NoteFailure("the lock is not held");
        return false;
    }
    if (listenDescriptor >= 0)
        return true;
    // Non-blocking, so the accept in TakeRaiseRequests returns at once when nothing is pending.
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
    {
        NoteFailure(nullptr);
        return false;
    }
    sockaddr_un address;
    const socklen_t length = SocketAddress(socketName, address);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 4) != 0)
    {
        NoteFailure(nullptr);
        close(listener);
        return false;
    }
    listenDescriptor = listener;
    return true;
}

bool InstanceLock::RequestRaise() const
{
    if (socketName.empty())
        return false;
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return false;
    sockaddr_un address;
    const socklen_t length = SocketAddress(socketName, address);
    const bool sent = connect(connection, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                      send(connection, "raise\n", 6, MSG_NOSIGNAL) == 6;
    close(connection);
    return sent;
}

int InstanceLock::TakeRaiseRequests()
{
    int count = 0;
    if (listenDescriptor < 0)
        return 0;
    for (;;)
    {
        // Accepted connections are non-blocking, so the drain loop below stops when no data is
        // ready rather than waiting for the sender to close.
        const int connection = accept4(listenDescriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0)
            break;
        // Every connection is one request; what it says does not matter.
        char buffer[16];
        while (recv(connection, buffer, sizeof buffer, 0) > 0)
        {
        }
        close(connection);
        ++count;
    }
    return count;
}
