#pragma once

// How the items of list boxes and drop-down lists draw, in the item's own coordinates and the
// current canvas with the look's appearance applied: a selected item filled and outlined over its
// whole rectangle in the fill and pen colours (an unselected item of an opaque look filled, so that
// no highlight stays behind); with icons shown, the icon centred in the icon column (iconSpace wide,
// iconHeight high); then, at full opacity, the text left-aligned, unwrapped and vertically centred
// from x = textOffset (+ iconSpace with icons shown) to the right edge.

#include "foundation/Types.h"

class Appearance;
class Component;
class Picture;

void DrawItemRow(const Component& item, const Appearance& appearance, bool showIcons, Picture* icon,
                 i16 iconSpace, i16 iconHeight, i16 textOffset);
