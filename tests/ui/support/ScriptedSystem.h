#pragma once

// The platform for the user-interface tests: WaitEvent hands out the events of a script, one at a
// time, in order; a tick moves the virtual clock on by its elapsed time. With the script used up
// WaitEvent answers none, which ends the Application's runs (headless). Delay only moves the clock.

#include "foundation/geometry/Point.h"
#include "foundation/settings/System.h"

#include <deque>
#include <memory>

class SystemEvent;

class ScriptedSystem : public System
{
public:
    ScriptedSystem();
    ~ScriptedSystem() override;

    SystemEvent* WaitEvent() override;
    u32 Ticks() override { return clock; }
    u32 TicksPerSecond() override { return 1000; }
    void Delay(u32 milliseconds) override { clock += milliseconds; }
    void FormatDecimal(i32 value, char* buffer) override;
    void FormatHex(i32 value, char* buffer) override;
    void SeedRandom(u32) override {}
    FileSystem* ProgramDirectory(u32) override { return nullptr; }

    // The system owns the event from now on.
    ScriptedSystem& Add(SystemEvent* event);
    ScriptedSystem& Press(i16 x, i16 y);
    ScriptedSystem& Move(i16 x, i16 y);
    ScriptedSystem& Lift(i16 x, i16 y);
    ScriptedSystem& KeyDown(u32 key);
    ScriptedSystem& KeyUp(u32 key);
    ScriptedSystem& Char(i8 character);
    // One tick of that many milliseconds.
    ScriptedSystem& Tick(u32 elapsed);
    // Ticks of 10 ms for that long.
    ScriptedSystem& Wait(u32 milliseconds);
    ScriptedSystem& Paint(i16 x, i16 y, i16 width, i16 height);
    ScriptedSystem& Close();

    size_t Remaining() const { return script.size(); }
    u32 Clock() const { return clock; }

private:
    std::deque<std::unique_ptr<SystemEvent>> script;
    u32 clock = 0;
};
