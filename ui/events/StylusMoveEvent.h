#pragma once

#include "ui/events/StylusEvent.h"

class StylusMoveEvent : public StylusEvent
{
public:
    explicit StylusMoveEvent(const Point& position) : StylusEvent(position) {}

    // The application's stylus handling; its answer.
    bool Execute() override;
};
