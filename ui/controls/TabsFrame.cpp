/*
 * Keeps a page control's tabs frame at an allowed dock and lists its tabs in order. Aligns passed
 * to the constructor, SetAlign or the Align property go through TabsAlign.
 */
#include "ui/controls/TabsFrame.h"

#include "foundation/datatree/Node.h"
#include "ui/controls/PageTab.h"

TabsFrame::TabsFrame(Frame* parent, Alignment align) : Frame(parent, TabsAlign(align))
{
    className = "TabsFrame";
}

TabsFrame::TabsFrame(Frame* parent, const Node& node) : Frame(parent, node) {}

TabsFrame::~TabsFrame()
{
    DeleteChildren();
    tabs.Clear();
}

void TabsFrame::SetAlign(Alignment value)
{
    Frame::SetAlign(TabsAlign(value));
}

bool TabsFrame::ReadProperty(const Node& node)
{
    if (!node.IsName("Align"))
        return Frame::ReadProperty(node);
    // The Align property goes through SetAlign, so the value read is mapped too.
    SetAlign(node.GetAlignment(0, alNone));
    return true;
}

Alignment TabsFrame::TabsAlign(Alignment given)
{
    switch (given)
    {
    case alFrame:
    case alBottom:
    case alLeft:
    case alRight:
        return given;
    default:
        // alNone, alClient, alCenter and any other value fall back to alTop.
        return alTop;
    }
}

void TabsFrame::AddTab(PageTab* tab)
{
    // Adding a tab already listed does nothing, so the order is that of first addition.
    if (!tabs.Contains(tab))
        tabs.Append(tab);
}

void TabsFrame::RemoveTab(PageTab* tab)
{
    tabs.Remove(tab);
}
