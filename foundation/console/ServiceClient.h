#pragma once

// The console's end of a connection (see ServiceManager). A client types lines with HandleLine:
// "connect NAME" connects to the named service (further words are ignored; an unknown name prints
// "service not found" and keeps any connection), the single word "disconnect" disconnects, and
// every other line goes, as typed, to the connected service (nowhere when not connected). The
// words are split at spaces; runs of spaces count as one and tabs are no separators.
//
// The console window overrides the three hooks: OnConnect after a session exists, OnDisconnect
// after it is gone, Print for every output line delivered.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class Service;
class ServiceSession;

class ServiceClient
{
public:
    explicit ServiceClient(const char* name);
    // Disconnects first when connected.
    virtual ~ServiceClient();

    ServiceClient(const ServiceClient&) = delete;
    ServiceClient& operator=(const ServiceClient&) = delete;

    virtual void OnConnect();
    virtual void OnDisconnect();
    virtual void Print(const char* line);

    const String& Name() const { return name; }
    void SetName(const char* text);
    ServiceSession* Session() const { return session; }
    bool IsConnected() const { return session != nullptr; }

    // Connects to the service (first disconnecting); null means the manager's default service.
    // Without a manager, or with neither a service nor a default, the client stays disconnected.
    void Connect(Service* service);
    void Disconnect();
    void HandleLine(const char* line);

private:
    String name;
    ServiceSession* session = nullptr;
};
