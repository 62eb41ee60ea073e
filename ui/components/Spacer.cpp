/*
 * Joins its owning frame when built and leaves it when destroyed. In layout it records the area it
 * was offered and trims its docked strip off the remaining rectangle.
 */
#include "ui/components/Spacer.h"

#include "foundation/datatree/Node.h"
#include "ui/components/Frame.h"

Spacer::Spacer(Frame* owner, i16 size, Alignment align) : owner(owner), size(size)
{
    this->align = align;
    if (owner)
        owner->AddSpacer(this);
}

// Value 0 is the scaled thickness; value 1 is the alignment, alNone by default.
Spacer::Spacer(Frame* owner, const Node& node)
    : Spacer(owner, node.GetScaledInteger(0, 0), node.GetAlignment(1, alNone))
{
}

Spacer::~Spacer()
{
    if (owner)
        owner->RemoveSpacer(this);
}

void Spacer::Layout(Rect& remaining)
{
    area = remaining;
    switch (align)
    {
    case alTop:
        remaining.origin.y = i16(remaining.origin.y + size);
        remaining.size.height = i16(remaining.size.height - size);
        break;
    case alBottom:
        // Bottom keeps the origin: a spacer of 10 in a rectangle 100 high leaves the top 90 to the
        // items after it.
        remaining.size.height = i16(remaining.size.height - size);
        break;
    case alLeft:
        remaining.origin.x = i16(remaining.origin.x + size);
        remaining.size.width = i16(remaining.size.width - size);
        break;
    case alRight:
        remaining.size.width = i16(remaining.size.width - size);
        break;
    default:
        break;
    }
}

void Spacer::RequestLayout()
{
    if (owner)
        owner->LayoutChildren(this);
}
