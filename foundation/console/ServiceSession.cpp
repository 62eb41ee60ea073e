/*
 * Links a client to a service, staying in the service's sessions for its whole life, and buffers
 * output until the manager asks for it line by line.
 */
#include "foundation/console/ServiceSession.h"

#include "foundation/console/Service.h"
#include "foundation/console/ServiceClient.h"
#include "foundation/text/String.h"

ServiceSession::ServiceSession(ServiceClient& client, Service& service) : client(client), service(service)
{
    service.Sessions().Append(this);
}

ServiceSession::~ServiceSession()
{
    (void)service.Sessions().Remove(this);
}

// A null line is queued as an empty one.
void ServiceSession::QueueLine(const char* line)
{
    (void)queue.Add(line ? line : "");
}

void ServiceSession::DeliverOne()
{
    if (queue.IsEmpty())
        return;
    // The line leaves the queue before the client sees it: Print may close this session.
    String line(queue.At(0)->CStr());
    queue.DeleteAt(0);
    client.Print(line.CStr());
}

void ServiceSession::DeliverAll()
{
    while (!queue.IsEmpty())
        DeliverOne();
}

void ServiceSession::HandleLine(const char* line)
{
    service.HandleLine(*this, line);
}

void ServiceSession::Close()
{
    // This session may be deleted by the time Disconnect returns, so nothing follows it.
    client.Disconnect();
}
