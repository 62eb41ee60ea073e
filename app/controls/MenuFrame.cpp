/*
 * Loads the shared three-part layout and binds the parts, then routes the page record's Header,
 * Content and Footer blocks into them; any other block falls through to Frame.
 */
#include "app/controls/MenuFrame.h"

#include "foundation/datatree/Node.h"
#include "ui/controls/ScrollFrame.h"

const BoundChild MenuFrame::BoundChildren[] = {
    RequiredChild<&MenuFrame::headerFrame>("HeaderFrame"),
    RequiredChild<&MenuFrame::scrollFrame>("ScrollFrame"),
    RequiredChild<&MenuFrame::footerFrame>("FooterFrame"),
};

const ChildBindings MenuFrame::Bindings(BoundChildren, &Frame::Bindings);

MenuFrame::MenuFrame(Frame* parent, const Node& node) : Frame(parent, node)
{
    visible = 0;
}

void MenuFrame::Load(const Node& node)
{
    LoadDefinition("MenuFrame");
    // Bound before Frame::Load so that ReadChild can already route Header and Footer into the
    // bound frames.
    MenuFrame::Bindings.Bind(*this);
    Frame::Load(node);
}

bool MenuFrame::ReadChild(const Node& node)
{
    Frame* part = nullptr;
    if (node.IsName("Header"))
        part = headerFrame;
    else if (node.IsName("Footer"))
        part = footerFrame;
    else if (node.IsName("Content"))
    {
        LoadContent(node);
        return true;
    }
    else
        return Frame::ReadChild(node);
    // A missing part drops the block, which is still reported as read.
    if (part)
        part->LoadBody(node);
    return true;
}

void MenuFrame::LoadContent(const Node& node)
{
    if (!scrollFrame)
        return;
    scrollFrame->LoadBody(node);
    // Laid out before scrolling, so the scroll to the top works on the new content.
    scrollFrame->Relayout();
    scrollFrame->ScrollTo(Point(0, 0));
}
