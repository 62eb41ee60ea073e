#pragma once

// Work that the message pump does besides delivering messages: whatever must happen at a time of
// its own on the program's one thread (presenting a frame buffer, handing played sound buffers back
// as messages). The backend asks each service how long it may wait and runs those that are due
// before it looks at the queue, so that what a service posts is delivered in the same call.

#include "platform/host/WinTypes.h"

class HostService
{
public:
    static constexpr DWORD NoDeadline = 0xFFFFFFFFu;

    HostService() = default;
    HostService(const HostService&) = delete;
    HostService& operator=(const HostService&) = delete;
    virtual ~HostService() = default;

    // Milliseconds from `now` until the service wants to run; 0 when it is due, NoDeadline when it
    // waits for nothing.
    virtual DWORD DueIn(DWORD now) = 0;
    virtual void Run(DWORD now) = 0;
};
