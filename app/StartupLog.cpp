#include "app/StartupLog.h"

#include <cstdio>

void StartupLog::Step(const char*) {}

void StartupLog::Warning(const char* line)
{
    std::fprintf(stderr, "%s\n", line ? line : "");
}
