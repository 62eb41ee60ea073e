#pragma once

// The window is asked to close (or the program to quit).

#include "ui/events/SystemEvent.h"

class CloseEvent : public SystemEvent
{
public:
    // Runs the application's shut-down; true once handled.
    bool Execute() override;
};
