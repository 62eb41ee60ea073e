#pragma once

// A console client for the soak tool and the tests of console services: it types lines as the
// console window would and keeps every answer, delivering all queued output after each line. Made
// with a service name, it connects to that service at once.

#include "foundation/console/ServiceClient.h"
#include "foundation/console/ServiceManager.h"

#include <string>
#include <vector>

class ConsoleTypist : public ServiceClient
{
public:
    using Lines = std::vector<std::string>;

    explicit ConsoleTypist(const char* service = nullptr) : ServiceClient("test")
    {
        if (service)
            (void)Type(("connect " + std::string(service)).c_str());
    }
    void Print(const char* line) override { lines.push_back(line); }
    // Types the line and returns every answer.
    Lines Type(const char* line)
    {
        lines.clear();
        HandleLine(line);
        if (ServiceManager* manager = ServiceManager::Current())
            manager->DeliverAllOutput();
        return lines;
    }

    Lines lines;
};
