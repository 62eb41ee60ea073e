#pragma once

#include "ui/events/StylusEvent.h"

class StylusDownEvent : public StylusEvent
{
public:
    explicit StylusDownEvent(const Point& position) : StylusEvent(position) {}

    // The application's stylus handling; its answer.
    bool Execute() override;
};
