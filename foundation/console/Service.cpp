/*
 * Registers services with the current ServiceManager and closes their sessions before they go;
 * SendTo and Broadcast only queue lines in sessions, for the manager to deliver later.
 */
#include "foundation/console/Service.h"

#include "foundation/console/ServiceManager.h"
#include "foundation/console/ServiceSession.h"

// A service made while no manager exists is never listed, so FindService cannot reach it.
Service::Service(const char* name, const char* description) : name(name), description(description)
{
    if (ServiceManager* manager = ServiceManager::Current())
        manager->AddService(this);
}

Service::Service(String&& name, String&& description)
    : name(std::move(name)), description(std::move(description))
{
    if (ServiceManager* manager = ServiceManager::Current())
        manager->AddService(this);
}

Service::~Service()
{
    // Each Close disconnects the client, deleting its session, which leaves this list, so each
    // pass shortens it.
    while (sessions.Count() > 0)
        sessions.At(u16(sessions.Count() - 1))->Close();
    if (ServiceManager* manager = ServiceManager::Current())
        manager->RemoveService(this);
}

void Service::HandleLine(ServiceSession&, const char*) {}

void Service::SetName(const char* text)
{
    (void)name.Assign(text);
}

void Service::SetDescription(const char* text)
{
    (void)description.Assign(text);
}

void Service::SendTo(ServiceSession& session, const char* line)
{
    session.QueueLine(line);
}

void Service::Broadcast(const char* line)
{
    for (ServiceSession* session : sessions)
        SendTo(*session, line);
}
