#pragma once

// The debug console's switchboard.
//
// The console is a text channel between a console window and named services inside the program. A
// Service receives command lines; a ServiceClient is the console's end, which types lines and
// prints output; a ServiceSession joins one client to one service and queues the service's output
// for that client. Output is not printed when a service produces it: it waits in the session's
// queue until DeliverOutput, which the application calls on every 10 ms tick and which passes at
// most one line per session, so that long answers scroll out gradually and never hold up the game.
//
// One manager exists at a time, the current one, which its constructor sets and its destructor
// clears. It lists the services (not owned) and owns the sessions. Its destructor disconnects every
// client that is still connected, so no client is left holding a deleted session; services made
// before it or outliving it simply find no manager.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"

class Service;
class ServiceSession;

class ServiceManager : public CurrentInstance<ServiceManager>
{
public:
    ServiceManager();
    ~ServiceManager();

    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    // The first registered service of that name, or null.
    Service* FindService(const char* name) const;
    // The service a client connects to when it names none; null (no connection) at first.
    Service* DefaultService() const { return defaultService; }
    void SetDefaultService(Service* service) { defaultService = service; }

    // Registration, as services are made and destroyed; nothing for a service absent or null.
    void AddService(Service* service);
    void RemoveService(Service* service);
    // Adds a new session, owned from now on; false (the caller keeps it) when the list cannot grow.
    [[nodiscard]] bool AddSession(ServiceSession* session);
    // Takes the session out and deletes it.
    void RemoveSession(ServiceSession* session);

    // One queued line for every session, oldest first.
    void DeliverOutput();
    // Every queued line of every session.
    void DeliverAllOutput();

    u16 ServiceCount() const { return services.Count(); }
    Service* ServiceAt(u16 index) const { return services.At(index); }
    u16 SessionCount() const { return sessions.Count(); }

private:
    PointerArray<Service> services;
    PointerArray<ServiceSession> sessions;
    Service* defaultService = nullptr;
};
