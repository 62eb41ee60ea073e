#pragma once

// Where the start-up tells what it does: each step by name as it begins, and each problem found in
// the data as one line, "file: what" or "file:line: what", naming the place the author can mend.
// The base prints each problem to stderr (after the program's name) and notes it in the run's log when one is
// installed (RunLog, the programs' and formview's --log); it forgets the steps. Tests and tools derive their
// own.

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
