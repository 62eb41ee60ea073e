#pragma once

// How the items of list boxes and drop-down lists draw, in the item's own coordinates and the
// current canvas with the look's appearance applied: a selected item filled and outlined over its
// whole rectangle in the fill and pen colours (an unselected item of an opaque look filled, so that
// no highlight stays behind); with icons shown, the icon centred in the icon column (iconSpace wide,
// as high as the look's height); then, at full opacity, the text left-aligned, unwrapped and vertically
// centred from x = textOffset (+ iconSpace with icons shown) to the right edge.

#include "foundation/Types.h"

class Appearance;
class Component;
class Node;
class Picture;

// The sizes of the rows of an item look, from its properties (scaled by the design ratio; 0 by
// default): ".Height", the icon column's ".IconSpace" and the text's ".TextOffset".
struct ItemRowSizes
{
    i16 height = 0;
    i16 iconSpace = 0;
    i16 textOffset = 0;

    // Takes the three properties; false for any other.
    bool Read(const Node& node);
};

void DrawItemRow(const Component& item, const Appearance& appearance, bool showIcons, Picture* icon,
                 const ItemRowSizes& sizes);
