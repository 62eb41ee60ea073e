#pragma once

// The console service of the program, "system": the build code, the battery and the framework
// heap's counts (which also opens the system dialog). The application makes one at start; it is
// reachable through Current while it lives.

#include "foundation/console/Service.h"

class SystemConsole : public Service
{
public:
    // The four characters of this build.
    static constexpr const char* BuildCode = "MF16";

    SystemConsole();
    ~SystemConsole() override;

    static SystemConsole* Current() { return current; }

    void HandleLine(ServiceSession& session, const char* line) override;

private:
    static SystemConsole* current;
};
