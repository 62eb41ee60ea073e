#pragma once

// The stylus pressed, moved or lifted, at a point in screen coordinates.

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "ui/events/SystemEvent.h"

class StylusEvent : public SystemEvent
{
public:
    explicit StylusEvent(const Point& position) : position(position) {}

    const Point& Position() const { return position; }
    bool IsInside(const Rect& rect) const { return rect.Contains(position); }

private:
    Point position;
};
