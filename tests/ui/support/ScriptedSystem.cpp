/*
 * Implements the scripted platform. Each builder call appends an owned event to a queue and
 * returns the system for chaining. WaitEvent pops the events front first and passes each to the
 * caller. Only tick events move the clock, by their elapsed time, and they do so when they are
 * handed out, not when they are scripted.
 */
#include "tests/ui/support/ScriptedSystem.h"

#include "foundation/geometry/Rect.h"
#include "ui/events/CharEvent.h"
#include "ui/events/CloseEvent.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/events/KeyUpEvent.h"
#include "ui/events/PaintEvent.h"
#include "ui/events/StylusDownEvent.h"
#include "ui/events/StylusMoveEvent.h"
#include "ui/events/StylusUpEvent.h"
#include "ui/events/TickEvent.h"

#include <cstdio>

ScriptedSystem::ScriptedSystem() = default;

ScriptedSystem::~ScriptedSystem() = default;

SystemEvent* ScriptedSystem::WaitEvent()
{
    // Answers null on an empty script, however often it is asked.
    if (script.empty())
        return nullptr;
    // release gives up ownership before pop_front, so popping the unique_ptr does not delete the
    // event the caller now holds.
    SystemEvent* event = script.front().release();
    script.pop_front();
    if (const TickEvent* tick = dynamic_cast<const TickEvent*>(event))
        clock += tick->Elapsed();
    return event;
}

void ScriptedSystem::FormatDecimal(i32 value, char* buffer)
{
    // The buffer must hold at least 24 bytes here and 16 in FormatHex; the value is widened to
    // long so that it matches the format.
    std::snprintf(buffer, 24, "%ld", static_cast<long>(value));
}

void ScriptedSystem::FormatHex(i32 value, char* buffer)
{
    // A negative value prints as its 32-bit pattern, so -1 gives ffffffff.
    std::snprintf(buffer, 16, "%lx", static_cast<unsigned long>(static_cast<u32>(value)));
}

ScriptedSystem& ScriptedSystem::Add(SystemEvent* event)
{
    script.emplace_back(event);
    return *this;
}

ScriptedSystem& ScriptedSystem::Press(i16 x, i16 y)
{
    return Add(new StylusDownEvent(Point(x, y)));
}

ScriptedSystem& ScriptedSystem::Move(i16 x, i16 y)
{
    return Add(new StylusMoveEvent(Point(x, y)));
}

ScriptedSystem& ScriptedSystem::Lift(i16 x, i16 y)
{
    return Add(new StylusUpEvent(Point(x, y)));
}

ScriptedSystem& ScriptedSystem::KeyDown(u32 key)
{
    return Add(new KeyDownEvent(key));
}

ScriptedSystem& ScriptedSystem::KeyUp(u32 key)
{
    return Add(new KeyUpEvent(key));
}

ScriptedSystem& ScriptedSystem::Char(i8 character)
{
    return Add(new CharEvent(character));
}

ScriptedSystem& ScriptedSystem::Tick(u32 elapsed)
{
    return Add(new TickEvent(elapsed, 10));
}

ScriptedSystem& ScriptedSystem::Wait(u32 milliseconds)
{
    // Rounds up to whole ticks: Wait(25) adds three ticks of 10, which move the clock 30 once they
    // are handed out.
    for (u32 done = 0; done < milliseconds; done += 10)
        Tick(10);
    return *this;
}

ScriptedSystem& ScriptedSystem::Paint(i16 x, i16 y, i16 width, i16 height)
{
    return Add(new PaintEvent(Rect(x, y, width, height)));
}

ScriptedSystem& ScriptedSystem::Close()
{
    return Add(new CloseEvent());
}
