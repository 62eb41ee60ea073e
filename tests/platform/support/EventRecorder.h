/*
 * Formats each system event it receives into one line of text and stores it in `last`, replacing
 * the previous line. Input handlers report every event as handled. A test delivers events through
 * the backend and then compares `last` with the expected line.
 */
#pragma once

// A system-event target that describes the last event it was given in one line ("keydown 65",
// "down 10,300", "tick 25/10", "paint 0,0,240,320", "close"), so that tests compare texts.

#include "foundation/geometry/Rect.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyEvent.h"
#include "ui/events/StylusEvent.h"
#include "ui/events/SystemEventTarget.h"
#include "ui/events/TickEvent.h"

#include <string>

class EventRecorder : public SystemEventTarget
{
public:
    // Each handler returns the result of `Add`, which is always true.
    bool KeyDown(KeyEvent& event) override { return Add("keydown " + std::to_string(event.Key())); }
    bool KeyUp(KeyEvent& event) override { return Add("keyup " + std::to_string(event.Key())); }
    bool Char(CharEvent& event) override { return Add("char " + std::to_string(event.Char())); }
    bool StylusDown(StylusEvent& event) override { return Add("down " + Where(event)); }
    bool StylusUp(StylusEvent& event) override { return Add("up " + Where(event)); }
    bool StylusMove(StylusEvent& event) override { return Add("move " + Where(event)); }
    void OnTick(TickEvent& event) override
    {
        // Written as elapsed time, then the step, separated by '/'.
        Add("tick " + std::to_string(event.Elapsed()) + "/" + std::to_string(event.Step()));
    }
    void AddDirtyRect(const Rect& rect) override
    {
        // Written as left, top, width and height, not right and bottom. A 240 by 320 area at the
        // origin gives "paint 0,0,240,320".
        Add("paint " + std::to_string(rect.Left()) + "," + std::to_string(rect.Top()) + "," +
            std::to_string(rect.Width()) + "," + std::to_string(rect.Height()));
    }
    void ShutDown() override { Add("close"); }

    // Empty until the first event arrives. After that it holds only the most recent event.
    std::string last;

private:
    static std::string Where(StylusEvent& event)
    {
        // Stylus position as "x,y".
        return std::to_string(event.Position().x) + "," + std::to_string(event.Position().y);
    }
    bool Add(const std::string& line)
    {
        last = line;
        return true;
    }
};
