#pragma once

// The start-up's log for the fuzz targets that start the whole game on fuzzed data: the steps and
// the data's problems are not printed, since a fuzzed document or save has many.

#include "app/StartupLog.h"

class QuietStartupLog : public StartupLog
{
public:
    void Step(const char*) override {}
    void Warning(const char*) override {}
};
