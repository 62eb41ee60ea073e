#pragma once

// A layout item without a component: a strip of its thickness cut off the frame's remaining client
// rectangle when its turn comes, leaving a gap between docked children. A "Space" child of a
// frame's record makes one: its first value is the thickness (scaled by the design ratio), its
// second the alignment keyword. The frame owns its spacers.

#include "foundation/Types.h"
#include "ui/components/LayoutItem.h"

class Frame;
class Node;

class Spacer : public LayoutItem
{
public:
    // Joins the owner (Frame::AddSpacer).
    Spacer(Frame* owner, i16 size, Alignment align);
    Spacer(Frame* owner, const Node& node);
    // Leaves the owner when it still has one.
    ~Spacer() override;

    // Stores the area; alTop, alBottom, alLeft and alRight cut their strip off it.
    void Layout(Rect& remaining) override;
    // The owner lays out again from this spacer.
    void RequestLayout() override;

    i16 Size() const { return size; }
    Frame* Owner() const { return owner; }

private:
    friend class Frame;

    Frame* owner;
    i16 size;
};
