#pragma once

// The console service of the program, "system": the build code, the battery and the framework
// heap's counts (which also opens the system dialog). The application makes one at start; it is
// reachable through Current while it lives.

#include "foundation/CurrentInstance.h"
#include "foundation/console/Service.h"

class SystemConsole : public Service, public CurrentInstance<SystemConsole>
{
public:
    // The four characters of this build.
    static constexpr const char* BuildCode = "MF16";

    SystemConsole();
    ~SystemConsole() override;

    void HandleLine(ServiceSession& session, const char* line) override;
};
