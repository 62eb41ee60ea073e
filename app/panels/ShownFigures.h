#pragma once

// What a panel of flowing icon-and-number items showed when it was last laid out: each item's icon
// and figure with the rectangles they took. Compared with a new layout it names the rectangles that
// must be drawn again, so that a treasury whose one figure moved repaints that figure alone rather
// than the whole row. A layout of anything else (a centred text, no look) is not recorded: the
// next comparison with it repaints the whole panel, as does one with a record the heap had no room
// for.

#include "foundation/containers/ValueArray.h"
#include "foundation/geometry/Rect.h"

class Component;
class Picture;

class ShownFigures
{
public:
    // Nothing recorded: the next comparison repaints everything.
    void Forget();
    // Starts a record of a layout of the width.
    void Start(i16 width);
    // The record holds the icon (null for none) and the figure, at their rectangles in the panel.
    void Add(const Picture* icon, const Rect& iconRect, const char* figure, const Rect& figureRect);

    // Invalidates in the panel what differs between the earlier record and this one: the whole
    // panel when either is no record or they were laid out at different widths, else the old and
    // the new rectangles of every icon and figure that changed, moved, came or went.
    void InvalidateChanges(const ShownFigures& earlier, Component& panel) const;

    // The items recorded, in layout order: their figures and where those lie.
    u32 Count() const { return figures.Count(); }
    const char* FigureAt(u32 index) const { return figures[index].figure; }
    const Rect& FigureRectAt(u32 index) const { return figures[index].figureRect; }

private:
    struct Figure
    {
        const Picture* icon = nullptr;
        Rect iconRect;
        Rect figureRect;
        char figure[12] = {};
    };

    ValueArray<Figure> figures;
    i16 width = 0;
    bool recorded = false;
};
