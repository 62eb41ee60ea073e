/*
 * Makes a page together with its tab and registers it with its control. The destructor unlinks the
 * page from the control and deletes its tab.
 */
#include "ui/controls/Page.h"

#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/PageTab.h"
#include "ui/controls/TabsFrame.h"

Page::Page(PageControl* control, const char* caption, Icon* icon)
    : Frame((control->EnsureFrames(), control->PageFrame()), alClient), control(control)
{
    className = "Page";
    Construct(caption, icon);
    Realize();
}

// This constructor does not call EnsureFrames; it relies on PageControl::Load having made the
// frames first.
Page::Page(PageControl* control, const Node& node) : Frame(control->PageFrame(), node), control(control)
{
    GraphicsManager* graphics = GraphicsManager::Current();
    Construct(node.GetText(0), graphics ? graphics->FindIcon(node.GetText(1)) : nullptr);
}

Page::~Page()
{
    if (control)
        control->RemovePage(this);
    control = nullptr;
    if (PageTab* own = tab)
    {
        // Both links are cut before delete, so the PageTab destructor finds no page to reset.
        tab = nullptr;
        own->page = nullptr;
        delete own;
    }
}

void Page::Construct(const char* caption, Icon* icon)
{
    SetAlign(alClient);
    visible = 0;
    tab = new PageTab(control->GetTabsFrame(), this, caption, icon);
    tab->Realize();
    control->AddPage(this);
}

bool Page::ReadProperty(const Node& node)
{
    if (node.IsName("Align"))
        return true;
    if (Frame::ReadProperty(node))
        return true;
    // ".Default" is taken even when the frame does not know it; PageControl::Load reads it from
    // the record with PropertyBoolean.
    return node.IsName("Default");
}

void Page::Activate()
{
    if (!visible && control)
        control->SetActivePage(this);
}
