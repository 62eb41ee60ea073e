#pragma once

// What a Frame lays out: its child components and its spacers.
//
// Every item takes its id from one process-wide counter, shared by components and spacers, that
// every construction advances; ids are never reused. Docked items are laid out in id order, that
// is in the order they were made. `area` is the rectangle the frame offered the item at its last
// layout (the frame's remaining client rectangle when the item's turn came), in the frame's own
// coordinates.
//
// Alignments (Alignment, read from data by keyword): alNone keeps its own place and size within the
// area; alFrame fills the frame's whole client rectangle; alClient fills what remains; alCenter
// centres itself in it; alTop, alBottom, alLeft and alRight dock to that side, taking a strip of
// their height or width away from the items laid out after them.

#include "foundation/Types.h"
#include "foundation/datatree/Alignment.h"
#include "foundation/geometry/Rect.h"

class LayoutItem
{
public:
    LayoutItem();
    virtual ~LayoutItem() = default;

    LayoutItem(const LayoutItem&) = delete;
    LayoutItem& operator=(const LayoutItem&) = delete;

    // Stores the alignment.
    virtual void SetAlign(Alignment value);
    // Places the item in the area; docked kinds cut their strip off it.
    virtual void Layout(Rect& remaining) = 0;
    // Asks for a new layout of whatever this item's change moves.
    virtual void RequestLayout() = 0;

    u32 Id() const { return id; }
    const Rect& Area() const { return area; }
    Alignment Align() const { return align; }
    bool IsDocked() const { return IsDocked(align); }
    bool IsDockedOrFrame() const { return IsDockedOrFrame(align); }

    // alTop, alBottom, alLeft, alRight.
    static bool IsDocked(Alignment value) { return value >= alTop && value <= alRight; }
    // Every alignment but alNone, alClient and alCenter.
    static bool IsDockedOrFrame(Alignment value) { return value == alFrame || IsDocked(value); }

protected:
    u32 id;
    Rect area;
    Alignment align = alNone;

private:
    static u32 counter;
};
