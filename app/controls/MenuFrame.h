#pragma once

// A page of the start screen: a header, a content area that scrolls vertically and a footer,
// filling its frame. The three parts come from the library record "MenuFrame" ("HeaderFrame",
// "ScrollFrame" with its bar "VScroll", "FooterFrame"); the page's own record then fills them:
//
//   Header { ... }    children (and properties) of the header frame
//   Content { ... }   of the scroll frame, which then scrolls to the top
//   Footer { ... }    of the footer frame
//
// Other properties and children are the frame's own. A page is hidden when it is made, as the
// start screen shows one page at a time. The new-game menu, the character and map selections and
// the service page are menu frames.

#include "ui/components/ChildBindings.h"
#include "ui/components/Frame.h"

class ScrollFrame;

class MenuFrame : public Frame
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    MenuFrame(Frame* parent, const Node& node);

    // The shared record's parts, then the frame's own record.
    void Load(const Node& node) override;
    bool ReadChild(const Node& node) override;

    // The node's properties and children go into the scroll frame, which scrolls to the top.
    void LoadContent(const Node& node);

    Frame* HeaderFrame() const { return headerFrame; }
    ::ScrollFrame* GetScrollFrame() const { return scrollFrame; }
    Frame* FooterFrame() const { return footerFrame; }

private:
    Frame* headerFrame = nullptr;
    ::ScrollFrame* scrollFrame = nullptr;
    Frame* footerFrame = nullptr;
};
