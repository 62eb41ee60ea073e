#include "app/controls/MenuFrame.h"

#include "foundation/datatree/Node.h"
#include "ui/controls/ScrollFrame.h"

namespace
{
constexpr BoundChild MenuFrameChildren[] = {
    {"HeaderFrame", true}, {"ScrollFrame", true}, {"FooterFrame", true}};
} // namespace

const ChildBindings MenuFrame::Bindings(MenuFrameChildren, &Frame::Bindings);

MenuFrame::MenuFrame(Frame* parent, const Node& node) : Frame(parent, node)
{
    visible = 0;
}

void MenuFrame::Load(const Node& node)
{
    LoadDefinition("MenuFrame");
    MenuFrame::BindChildren();
    Frame::Load(node);
}

void MenuFrame::BindChildren()
{
    headerFrame = dynamic_cast<Frame*>(FindChild("HeaderFrame"));
    scrollFrame = dynamic_cast<::ScrollFrame*>(FindChild("ScrollFrame"));
    footerFrame = dynamic_cast<Frame*>(FindChild("FooterFrame"));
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
    if (part)
        part->LoadBody(node);
    return true;
}

void MenuFrame::LoadContent(const Node& node)
{
    if (!scrollFrame)
        return;
    scrollFrame->LoadBody(node);
    scrollFrame->Relayout();
    scrollFrame->ScrollTo(Point(0, 0));
}
