#pragma once

// A frame that paints an opaque background from its look ("Panel", a PanelLook) before its
// children: the look's bitmap as a nine-part frame cut by its "Bevel", or else the fill colour over
// the whole panel. Everything else (children, layout, properties) is the frame's. Every panel has
// the class name "Panel", whatever its record's type.

#include "ui/components/Frame.h"

class Panel : public Frame
{
public:
    Panel(Frame* parent, Alignment align);
    Panel(Frame* parent, const Node& node);
};
