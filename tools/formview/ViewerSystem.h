#pragma once

// The platform of the form viewer's headless runs and of the golden pictures: WaitEvent hands out
// the steps of a script one at a time on a virtual clock that moves only by the script's waits (in
// ticks of 10 ms, as the device's timer gives them). A "png" step is handed to onPng when it is
// reached, after everything before it was executed and painted. With the script used up WaitEvent
// answers none, which ends the Application's run.

#include "foundation/settings/System.h"
#include "tools/formview/ViewerScript.h"

#include <functional>
#include <string>
#include <vector>

class ViewerSystem : public System
{
public:
    SystemEvent* WaitEvent() override;
    u32 Ticks() override { return clock; }
    u32 TicksPerSecond() override { return 1000; }
    void Delay(u32 milliseconds) override { clock += milliseconds; }
    void FormatDecimal(i32 value, char* buffer) override;
    void FormatHex(i32 value, char* buffer) override;
    void SeedRandom(u32) override {}
    FileSystem* ProgramDirectory(u32) override { return nullptr; }

    // Appends the steps to what is still to come.
    void Add(const std::vector<ScriptStep>& more);
    bool IsDone() const { return next >= steps.size() && waiting == 0; }
    u32 Clock() const { return clock; }

    std::function<void(const std::string& file)> onPng;
    // Each gesture, key and character with the time it is handed out.
    std::function<void(const std::string& line)> onLog;

private:
    std::vector<ScriptStep> steps;
    size_t next = 0;
    u32 waiting = 0;
    u32 clock = 0;
};
