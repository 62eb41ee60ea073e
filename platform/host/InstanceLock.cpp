#include "platform/host/InstanceLock.h"

#include <cerrno>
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
std::string SafeName(const std::string& name)
{
    std::string safe;
    for (char c : name)
    {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        safe.push_back(plain ? c : '_');
    }
    return safe;
}

bool FitsSocket(const std::string& path)
{
    return path.size() < sizeof(sockaddr_un{}.sun_path);
}

// How often Acquire opens the name again when the holder removed the file under it.
constexpr int OpenAttempts = 8;

// Whether the path names the open file (not a file that took its name, nor a link).
bool NamesFile(const std::string& path, int descriptor)
{
    struct stat opened;
    struct stat named;
    return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

sockaddr_un SocketAddress(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}
} // namespace

InstanceLock::InstanceLock(std::string lockFolder, const std::string& stem) : folder(std::move(lockFolder))
{
    std::string base = folder + "/" + SafeName(stem);
    lockPath = base + ".lock";
    socketPath = base + ".socket";
}

InstanceLock::~InstanceLock()
{
    if (listenDescriptor >= 0)
    {
        close(listenDescriptor);
        unlink(socketPath.c_str());
    }
    if (lockDescriptor < 0)
        return;
    // Removed while still held, and only when the name is still this file: a start that opened it
    // meanwhile finds it gone once it has the lock (Acquire) and opens the name again.
    if (NamesFile(lockPath, lockDescriptor))
        unlink(lockPath.c_str());
    close(lockDescriptor);
}

std::string InstanceLock::DefaultFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/')
        return runtime;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/')
        return std::string(config) + "/marchfeud";
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::string(home) + "/.config/marchfeud";
    return std::string();
}

InstanceLock::State InstanceLock::Acquire()
{
    if (lockDescriptor >= 0)
        return State::Acquired;
    if (folder.empty())
        return State::Failed;
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        mkdir(folder.substr(0, slash).c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    // A holder that ends removes the file: a lock won on a file no longer under the name guards
    // nothing, and the name is opened again.
    for (int attempt = 0; attempt < OpenAttempts; ++attempt)
    {
        int descriptor = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor < 0)
            return State::Failed;
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        {
            int error = errno;
            close(descriptor);
            return error == EWOULDBLOCK ? State::HeldElsewhere : State::Failed;
        }
        if (NamesFile(lockPath, descriptor))
        {
            lockDescriptor = descriptor;
            return State::Acquired;
        }
        close(descriptor);
    }
    return State::Failed;
}

bool InstanceLock::Listen()
{
    if (lockDescriptor < 0)
        return false;
    if (listenDescriptor >= 0)
        return true;
    if (!FitsSocket(socketPath))
        return false;
    // The lock is ours, so a socket still there was left by a holder that ended.
    unlink(socketPath.c_str());
    int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return false;
    sockaddr_un address = SocketAddress(socketPath);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 4) != 0)
    {
        close(listener);
        return false;
    }
    listenDescriptor = listener;
    return true;
}

bool InstanceLock::RequestRaise() const
{
    if (!FitsSocket(socketPath))
        return false;
    int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return false;
    sockaddr_un address = SocketAddress(socketPath);
    bool sent = connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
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
        int connection = accept4(listenDescriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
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
