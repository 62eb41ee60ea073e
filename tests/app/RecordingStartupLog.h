#pragma once

// A start-up log that keeps the steps as they begin and the problems told, in order.

#include "app/StartupLog.h"

#include <string>
#include <vector>

class RecordingStartupLog : public StartupLog
{
public:
    void Step(const char* name) override { steps.push_back(name); }
    void Warning(const char* line) override { warnings.push_back(line); }

    std::vector<std::string> steps;
    std::vector<std::string> warnings;
};
