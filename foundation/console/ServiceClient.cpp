/*
 * Keeps a client's single session and sorts typed lines into connect, disconnect or text for the
 * service; Connect and Disconnect keep the session pointer and the manager's list in step, calling
 * the hooks only once the change is done.
 */
#include "foundation/console/ServiceClient.h"

#include "foundation/console/Service.h"
#include "foundation/console/ServiceManager.h"
#include "foundation/console/ServiceSession.h"
#include "foundation/text/StringList.h"

ServiceClient::ServiceClient(const char* name) : name(name) {}

ServiceClient::~ServiceClient()
{
    Disconnect();
}

void ServiceClient::OnConnect() {}

void ServiceClient::OnDisconnect() {}

void ServiceClient::Print(const char*) {}

void ServiceClient::SetName(const char* text)
{
    (void)name.Assign(text);
}

void ServiceClient::Connect(Service* service)
{
    Disconnect();
    ServiceManager* manager = ServiceManager::Current();
    if (!manager)
        return;
    if (!service)
        service = manager->DefaultService();
    if (!service)
        return;
    auto* made = new ServiceSession(*this, *service);
    // If the manager cannot list the session, it is deleted here; its destructor takes it back out
    // of the service's sessions.
    if (!manager->AddSession(made))
    {
        delete made;
        return;
    }
    session = made;
    OnConnect();
}

void ServiceClient::Disconnect()
{
    if (!session)
        return;
    ServiceSession* closing = session;
    // Cleared before the session is deleted, so anything that runs meanwhile sees the client as
    // disconnected.
    session = nullptr;
    if (ServiceManager* manager = ServiceManager::Current())
        manager->RemoveSession(closing);
    else
        delete closing;
    OnDisconnect();
}

void ServiceClient::HandleLine(const char* line)
{
    StringList words = StringList::FromText(line ? line : "", ' ');
    if (words.IsEmpty())
        return;
    // "connect" alone is not a command: it falls through and reaches the service as text.
    if (words.At(0)->Equals("connect") && words.Count() >= 2)
    {
        ServiceManager* manager = ServiceManager::Current();
        Service* service = manager ? manager->FindService(words.At(1)->CStr()) : nullptr;
        if (!service)
        {
            Print("service not found");
            return;
        }
        Connect(service);
        return;
    }
    if (words.Count() == 1 && words.At(0)->Equals("disconnect"))
    {
        Disconnect();
        return;
    }
    if (session)
        session->HandleLine(line);
}
