#pragma once

// The base of the panels made of other panels and labels (the land brief and summary, the
// construction and battle summaries): a frame whose children come from the library record named
// after its class, loaded as its body after its own record, so that every screen that places one
// shows the same content. The classes bind the children by name; all are required.
//
// A record that places a panel of its own class (directly or through others) would load itself
// for ever: beyond a few levels of nesting a panel loads no body, and so lacks its children.

#include "ui/components/Frame.h"

class CompositePanel : public Frame
{
public:
    // The definition's name is a static text: the class's name.
    CompositePanel(Frame* parent, const Node& node, const char* definition);

    void Load(const Node& node) override;

private:
    const char* definition;
};
