/*
 * Routes a debug service's printed lines into a Console and sets the console's prompt to the
 * connected service's description, clearing it on disconnect.
 */
#include "ui/controls/ConsoleClient.h"

#include "foundation/console/Service.h"
#include "foundation/console/ServiceSession.h"
#include "ui/controls/Console.h"

ConsoleClient::ConsoleClient(Console& console, const char* name) : ServiceClient(name), console(console) {}

void ConsoleClient::OnConnect()
{
    console.SetPrompt(Session() ? Session()->GetService().Description().CStr() : nullptr);
}

void ConsoleClient::OnDisconnect()
{
    console.SetPrompt(nullptr);
}

void ConsoleClient::Print(const char* line)
{
    console.Print(line);
}
