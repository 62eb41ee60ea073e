#include "foundation/console/ServiceManager.h"

#include "foundation/console/Service.h"
#include "foundation/console/ServiceClient.h"
#include "foundation/console/ServiceSession.h"

ServiceManager::ServiceManager() = default;

ServiceManager::~ServiceManager()
{
    // Each client is told it is disconnected, so none keeps a pointer to a deleted session.
    while (sessions.Count() > 0)
        sessions.At(u16(sessions.Count() - 1))->Close();
}

Service* ServiceManager::FindService(const char* name) const
{
    if (!name)
        return nullptr;
    for (Service* service : services)
        if (service->Name().Equals(name))
            return service;
    return nullptr;
}

void ServiceManager::AddService(Service* service)
{
    services.Append(service);
}

void ServiceManager::RemoveService(Service* service)
{
    if (!service)
        return;
    (void)services.Remove(service);
    if (defaultService == service)
        defaultService = nullptr;
}

bool ServiceManager::AddSession(ServiceSession* session)
{
    return session && sessions.Append(session);
}

void ServiceManager::RemoveSession(ServiceSession* session)
{
    if (session && sessions.Remove(session))
        delete session;
}

void ServiceManager::DeliverOutput()
{
    // A client's Print may type a line that closes sessions; walk by index and recheck.
    for (u16 i = 0; i < sessions.Count(); i++)
        sessions.At(i)->DeliverOne();
}

void ServiceManager::DeliverAllOutput()
{
    for (u16 i = 0; i < sessions.Count(); i++)
        sessions.At(i)->DeliverAll();
}
