#pragma once

// A part of the window to repaint, in screen coordinates.

#include "foundation/geometry/Rect.h"
#include "ui/events/SystemEvent.h"

class PaintEvent : public SystemEvent
{
public:
    explicit PaintEvent(const Rect& rectangle) : rectangle(rectangle) {}

    // Adds the rectangle to the application's dirty region; true once handled.
    bool Execute() override;

    const Rect& Rectangle() const { return rectangle; }
    // Grows the rectangle to cover another one too (a second paint that arrives while this one
    // waits).
    void Widen(const Rect& other);

private:
    Rect rectangle;
};
