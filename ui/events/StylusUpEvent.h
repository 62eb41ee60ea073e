#pragma once

#include "ui/events/StylusEvent.h"

class StylusUpEvent : public StylusEvent
{
public:
    explicit StylusUpEvent(const Point& position) : StylusEvent(position) {}

    // The application's stylus handling; its answer.
    bool Execute() override;
};
