#pragma once

// A frame that paints an opaque background from its look ("Panel", a PanelLook) before its
// children: the look's bitmap as a nine-part frame cut by its "Bevel", or else the fill colour over
// the whole panel. Everything else (children, layout, properties) is the frame's.
//
// Every panel has the class name "Panel", whatever its record's type (an alias of Panel) or
// ".Class" says, as every button is a "Button": it takes the style's "Panel" look, and a panel
// that should look otherwise gives its own in its record (".Look { ... }", made from the "Panel"
// look with the record's changes).

#include "ui/components/Frame.h"

class Panel : public Frame
{
public:
    Panel(Frame* parent, Alignment align);
    Panel(Frame* parent, const Node& node);
};
