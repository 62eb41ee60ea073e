#pragma once

// The console control's end of the debug services: what the connected service says is printed in
// the console, and the console's prompt names the service connected (none when disconnected).

#include "foundation/console/ServiceClient.h"

class Console;

class ConsoleClient : public ServiceClient
{
public:
    ConsoleClient(Console& console, const char* name);

    void OnConnect() override;
    void OnDisconnect() override;
    void Print(const char* line) override;

private:
    Console& console;
};
