#include "app/StartupLog.h"

#include "foundation/RunLog.h"

#include <cstdio>

void StartupLog::Step(const char*) {}

void StartupLog::Warning(const char* line)
{
    std::fprintf(stderr, "%s\n", line ? line : "");
    RunLog::Note(line ? line : "");
}
