/*
 * Runs one pending repaint and decides whether one request makes another redundant by comparing
 * rectangles, after moving the inner component's rectangle into the outer component's coordinates.
 */
#include "ui/forms/PaintRequest.h"

#include "ui/components/Component.h"

void PaintRequest::Execute()
{
    component->PaintRect(rect);
}

bool PaintRequest::Covers(const PaintRequest& a, const PaintRequest& b)
{
    if (a.component == b.component)
        return a.rect.ContainsRect(b.rect);
    if (!a.component->Contains(b.component))
        return false;
    // If b's component has origin (30, 20) and a's has (10, 5), b's rectangle moves by (20, 15).
    const Point shift = b.component->Origin().Minus(a.component->Origin());
    return a.rect.ContainsRect(b.rect.OffsetBy(shift));
}

bool PaintRequest::Concerns(const PaintRequest& request, const Component* component)
{
    return request.component->Contains(component);
}
