#pragma once

// The run's log for the test's duration: every line written, in order, without its time.

#include "foundation/RunLog.h"

#include <string>
#include <vector>

class RecordingRunLog : public RunLog
{
public:
    RecordingRunLog() { RunLog::Install(this); }
    void Write(const char* what) override { lines.push_back(what); }

    std::vector<std::string> lines;
};
