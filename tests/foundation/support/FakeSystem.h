#pragma once

// A System for tests: a clock the test sets, delays that only advance that clock, and formatting
// through the C runtime that records how often it was asked.

#include "foundation/settings/System.h"

#include <cstdio>
#include <vector>

class FakeSystem : public System
{
public:
    SystemEvent* WaitEvent() override { return nullptr; }
    u32 Ticks() override { return ticks; }
    u32 TicksPerSecond() override { return 1000; }
    void Delay(u32 milliseconds) override { ticks += milliseconds; }
    void FormatDecimal(i32 value, char* buffer) override
    {
        ++formatCalls;
        std::snprintf(buffer, 24, "%ld", static_cast<long>(value));
    }
    void FormatHex(i32 value, char* buffer) override
    {
        ++formatCalls;
        std::snprintf(buffer, 16, "%lx", static_cast<unsigned long>(static_cast<u32>(value)));
    }
    void SeedRandom(u32 seed) override { seeds.push_back(seed); }
    FileSystem* ProgramDirectory(u32) override { return nullptr; }

    u32 ticks = 0;
    int formatCalls = 0;
    std::vector<u32> seeds;
};
