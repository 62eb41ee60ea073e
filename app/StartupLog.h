#pragma once

// Where the start-up tells what it does: each step by name as it begins, and each problem found in
// the data as one line, "file: what" or "file:line: what", naming the place the author can mend.
// The base prints the problems to stderr and forgets the steps; the program's log, tests and tools
// derive their own.

class StartupLog
{
public:
    StartupLog() = default;
    virtual ~StartupLog() = default;

    StartupLog(const StartupLog&) = delete;
    StartupLog& operator=(const StartupLog&) = delete;

    virtual void Step(const char* name);
    virtual void Warning(const char* line);
};
