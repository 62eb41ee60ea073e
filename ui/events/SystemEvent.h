#pragma once

// The queued input and housekeeping events: a key pressed or released, a character, the stylus
// pressed, moved or lifted, the 10 ms tick, a repaint request of the window, a close request.
//
// The platform's window handler turns one window message into at most one event; the main loop
// appends it to its queue, executes the events in arrival order and deletes each after executing it.
// Executing an event hands it to the installed SystemEventTarget (the application); with none
// installed, nothing happens and Execute answers false.

class SystemEvent
{
public:
    SystemEvent() = default;
    SystemEvent(const SystemEvent&) = delete;
    SystemEvent& operator=(const SystemEvent&) = delete;
    virtual ~SystemEvent() = default;

    // The handler's answer; false in the base.
    virtual bool Execute();
};
