#pragma once

// One pending repaint of a form: a component and a rectangle in that component's coordinates. The
// form owns its requests and drops those another request covers.

#include "foundation/geometry/Rect.h"

class Component;

class PaintRequest
{
public:
    PaintRequest(Component* component, const Rect& rect) : component(component), rect(rect) {}

    // The component paints the rectangle now.
    void Execute();
    // True when `a` repaints everything `b` asks for: the same component with a rectangle holding
    // b's, or a component containing b's with a rectangle holding b's moved into its coordinates.
    static bool Covers(const PaintRequest& a, const PaintRequest& b);
    // True when the request's component is the component or one of its ancestors.
    static bool Concerns(const PaintRequest& request, const Component* component);

    Component* GetComponent() const { return component; }
    const Rect& GetRect() const { return rect; }

private:
    Component* component;
    Rect rect;
};
