#pragma once

// A named receiver of console command lines (see ServiceManager). A service registers with the
// current manager when it is made; its destructor disconnects every client connected to it (which
// deletes their sessions) and leaves the manager. Concrete services override HandleLine and answer
// through SendTo (the session that typed the line) or Broadcast (every connected session).
//
// The description is the prompt the console shows while connected: the game's services use their
// name followed by ">".

#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/text/String.h"

#include <utility>

class ServiceSession;

class Service
{
public:
    Service(const char* name, const char* description);
    // The texts are taken over, not copied.
    Service(String&& name, String&& description);
    virtual ~Service();

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // A line typed by the session's client; nothing in the base.
    virtual void HandleLine(ServiceSession& session, const char* line);

    const String& Name() const { return name; }
    const String& Description() const { return description; }
    void SetName(const char* text);
    void SetDescription(const char* text);
    void SetName(String&& text) { name = std::move(text); }
    void SetDescription(String&& text) { description = std::move(text); }

    // Queues a copy of the line for the session's client.
    void SendTo(ServiceSession& session, const char* line);
    // SendTo every session connected to this service, in order.
    void Broadcast(const char* line);

    // The sessions connected to this service (not owned); sessions enter and leave by themselves.
    PointerArray<ServiceSession>& Sessions() { return sessions; }

private:
    String name;
    String description;
    PointerArray<ServiceSession> sessions;
};
