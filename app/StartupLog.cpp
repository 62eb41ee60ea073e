#include "app/StartupLog.h"

#include "foundation/RunLog.h"
#include "platform/host/HostBackend.h"

#include <cstdio>

void StartupLog::Step(const char*) {}

void StartupLog::Warning(const char* line)
{
    // On stderr like every other line of the programs and tools: after the program's name.
    std::fprintf(stderr, "%s: %s\n", HostBackend::ProgramName(), line ? line : "");
    RunLog::Note(line ? line : "");
}
