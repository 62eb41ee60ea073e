#pragma once

// The appearance of one window class in one style: what a component of that class draws of its own
// (colours, filter, opacity, fonts, bitmaps, borders), for each of its states.
//
// So far this is the place where looks attach to components: the operations components call on
// their look, each doing nothing in the base. The appearance and the standard look classes grow it.

#include "foundation/geometry/Margins.h"

class Component;

class Look
{
public:
    Look() = default;
    virtual ~Look() = default;

    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;

    // Applies the appearance of the component's state (normal, disabled, selected) to the current
    // canvas and draws the component's background; nothing in the base.
    virtual void Draw(Component& component);
    // True when the appearance lets what lies below show through; false in the base.
    virtual bool IsTransparent() const;
    // The border a frame keeps free inside itself; none in the base.
    virtual Margins GetBorder() const;
};
