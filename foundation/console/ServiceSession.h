#pragma once

// One client connected to one service, with the service's output lines waiting for the client,
// oldest first. A session exists exactly while its client is connected: the manager owns it and
// deletes it when the client disconnects; lines still queued are then lost.

#include "foundation/text/StringList.h"

class Service;
class ServiceClient;

class ServiceSession
{
public:
    // Joins the service's sessions.
    ServiceSession(ServiceClient& client, Service& service);
    // Leaves the service's sessions; the queued lines are destroyed.
    ~ServiceSession();

    ServiceSession(const ServiceSession&) = delete;
    ServiceSession& operator=(const ServiceSession&) = delete;

    ServiceClient& Client() const { return client; }
    Service& GetService() const { return service; }

    void QueueLine(const char* line);
    u16 QueuedLines() const { return queue.Count(); }
    // Prints the oldest queued line at the client and drops it; nothing when the queue is empty.
    void DeliverOne();
    void DeliverAll();
    // A line the client typed, for the service.
    void HandleLine(const char* line);
    // Disconnects the client, which deletes this session.
    void Close();

private:
    ServiceClient& client;
    Service& service;
    StringList queue;
};
