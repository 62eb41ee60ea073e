#pragma once

// Another process's socket on a name in the abstract namespace, as a program that took the name
// first would hold it: an instance lock's holder then cannot listen on it.

#include <cstddef>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class SocketSquatter
{
public:
    explicit SocketSquatter(const std::string& name) : descriptor(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
        bound = descriptor >= 0 &&
                bind(descriptor, reinterpret_cast<sockaddr*>(&address),
                     static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())) == 0;
    }
    ~SocketSquatter()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    SocketSquatter(const SocketSquatter&) = delete;
    SocketSquatter& operator=(const SocketSquatter&) = delete;

    bool Bound() const { return bound; }

private:
    int descriptor;
    bool bound = false;
};
