/*
 * Serves a script as the System's events, on a virtual clock. Each WaitEvent call hands out one
 * event: a tick, when a wait is still running, or the next stylus, key or character step as a
 * newly allocated event. A wait step sets the time left, and a png step calls onPng; the loop then
 * goes on to the next event. When the steps are used up, WaitEvent returns nullptr.
 */
#include "tools/formview/ViewerSystem.h"

#include "ui/events/CharEvent.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/events/KeyUpEvent.h"
#include "ui/events/StylusDownEvent.h"
#include "ui/events/StylusMoveEvent.h"
#include "ui/events/StylusUpEvent.h"
#include "ui/events/TickEvent.h"

#include <cstdio>

namespace
{
constexpr u32 TickStep = 10;

const char* const StepNames[] = {"down", "move", "up", "wait", "key", "keyup", "char", "png"};
} // namespace

void ViewerSystem::Add(const std::vector<ScriptStep>& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
}

SystemEvent* ViewerSystem::WaitEvent()
{
    while (true)
    {
        if (waiting > 0)
        {
            // A wait of 25 ms gives ticks of 10, 10 and 5 ms, moving the clock by each one.
            const u32 elapsed = waiting < TickStep ? waiting : TickStep;
            waiting -= elapsed;
            clock += elapsed;
            return new TickEvent(elapsed, TickStep);
        }
        if (next >= steps.size())
            return nullptr;
        const ScriptStep& step = steps[next++];
        if (onLog && step.kind != ScriptStep::Wait)
        {
            std::string line = std::to_string(clock) + " ms: " + StepNames[step.kind];
            if (step.kind == ScriptStep::Png)
                line.append(" ").append(step.file);
            else
                line.append(" ").append(std::to_string(step.x));
            if (step.kind <= ScriptStep::Up)
                line.append(" ").append(std::to_string(step.y));
            onLog(line);
        }
        const Point point(i16(step.x), i16(step.y));
        switch (step.kind)
        {
        case ScriptStep::Down:
            return new StylusDownEvent(point);
        case ScriptStep::Move:
            return new StylusMoveEvent(point);
        case ScriptStep::Up:
            return new StylusUpEvent(point);
        case ScriptStep::Key:
            return new KeyDownEvent(u32(step.x));
        case ScriptStep::KeyUp:
            return new KeyUpEvent(u32(step.x));
        case ScriptStep::Char:
            // The code is narrowed to i8.
            return new CharEvent(i8(step.x));
        case ScriptStep::Wait:
            // Nothing is returned here; the next pass of the loop hands out the first tick.
            waiting = u32(step.x);
            break;
        case ScriptStep::Png:
            if (onPng)
                onPng(step.file);
            break;
        }
    }
}

void ViewerSystem::FormatDecimal(i32 value, char* buffer)
{
    // Writes the decimal form of the value, at most 24 bytes with the terminator.
    std::snprintf(buffer, 24, "%ld", static_cast<long>(value));
}

void ViewerSystem::FormatHex(i32 value, char* buffer)
{
    // Writes the value's 32-bit pattern as lowercase hexadecimal, at most 16 bytes.
    std::snprintf(buffer, 16, "%lx", static_cast<unsigned long>(static_cast<u32>(value)));
}
