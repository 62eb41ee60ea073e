#pragma once

// Work of the game application queued to the main loop, so that it runs once the event being
// handled is over: an action that closes the map screen and deletes the session must not run
// inside the handling of a menu of that screen. The request does nothing when the application
// is gone by then.

#include "ui/events/SystemEvent.h"

class GameApplication;

class GameRequest : public SystemEvent
{
public:
    using Work = void (*)(GameApplication& game);

    explicit GameRequest(Work work) : work(work) {}

    // Queues the work behind the events waiting; nothing without an Application.
    static void Post(Work work);

    bool Execute() override;

private:
    Work work;
};
