#include "app/StartupLog.h"

#include "foundation/ProgramName.h"
#include "foundation/RunLog.h"

#include <cstdio>

void StartupLog::Step(const char*) {}

void StartupLog::Warning(const char* line)
{
    // On stderr like every other line of the programs and tools: after the program's name.
    std::fprintf(stderr, "%s: %s\n", ProgramName::Get(), line ? line : "");
    RunLog::Note(line ? line : "");
}
