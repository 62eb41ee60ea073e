#pragma once

// The debug console's switchboard: it knows the named services that console clients connect to
// and queues their output, which the application's tick delivers a line at a time.
//
// So far only the part the user interface relies on exists: the one manager, made by the
// framework Application and reachable through Current until it is destroyed, and the delivery
// that every tick runs. Services, sessions and clients join it with the console itself; until
// then no client is ever connected and a delivery has nothing to hand on.

class ServiceManager
{
public:
    // Becomes the current manager.
    ServiceManager();
    // Clears the current manager when it is this one.
    ~ServiceManager();

    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    // The process-wide manager; null when none exists.
    static ServiceManager* Current() { return current; }

    // Hands every connected client the oldest line queued for it, at most one each.
    void DeliverOutput();

private:
    static ServiceManager* current;
};
