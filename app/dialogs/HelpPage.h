#pragma once

// One page of a help topic: a frame of the help dialog filling its client area, made from a "Page"
// entry of the topic record. The entry's value 0 is the page's caption (may be absent); its
// properties and children are the page's controls. The entry's values never give geometry.

#include "ui/components/Frame.h"

class HelpPage : public Frame
{
public:
    HelpPage(Frame* parent, const Node& node);

    // The caption from value 0; the page always fills the dialog's client area.
    void ReadAlign(const Node& node) override;
};
