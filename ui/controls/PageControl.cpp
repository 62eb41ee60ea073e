/*
 * Assembles a page control from a record or from code. ReadChild sorts the record's children into
 * the frame's own, the tabs frame, the page frame, and the pages, which are put off until later.
 * Load then makes any missing frames, followed by the pages. Pages register through AddPage and
 * RemovePage, and AddPage can grow the tabs frame to fit each new tab. SetActivePage swaps the
 * shown page, checking after each Hide or Show whether the control or page was deleted.
 */
#include "ui/controls/PageControl.h"

#include "foundation/datatree/Node.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Page.h"
#include "ui/controls/PageTab.h"
#include "ui/controls/TabsFrame.h"

PageControl::PageControl(Frame* parent, Alignment align) : Frame(parent, align)
{
    className = "PageControl";
}

PageControl::PageControl(Frame* parent, const Node& node) : Frame(parent, node) {}

PageControl::~PageControl()
{
    for (Page* page : pages)
        page->control = nullptr;
    pages.Clear();
    activePage = nullptr;
}

bool PageControl::ReadChild(const Node& node)
{
    // Component's own children are tried first; next "Space" and registered control classes go to
    // the frame.
    if (Component::ReadChild(node))
        return true;
    const Application* application = Application::Current();
    if (node.IsType("Space") || (application && application->FindControlClass(node.GetType())))
        return Frame::ReadChild(node);
    // Only the first record of each name becomes that frame; a second one falls through to the
    // checks below.
    if (node.IsName("TabsFrame") && !tabsFrame)
    {
        tabsFrame = new TabsFrame(this, node);
        tabsFrame->LoadFrom(node);
        return true;
    }
    if (node.IsName("PageFrame") && !pageFrame)
    {
        pageFrame = new Frame(this, node);
        pageFrame->LoadFrom(node);
        return true;
    }
    // Pages are made once the whole record is read.
    if (node.IsType("Page"))
        return true;
    return Frame::ReadChild(node);
}

void PageControl::EnsureFrames()
{
    if (!tabsFrame)
    {
        // Tabs need a frame: a row along the top, as high as its tallest tab.
        tabsFrame = new TabsFrame(this, alTop);
        tabsFrame->Realize();
        // A tabs frame made here has no set thickness, so it grows to fit its tabs.
        fitTabsFrame = 1;
    }
    if (!pageFrame)
    {
        pageFrame = new Frame(this, alClient);
        pageFrame->Realize();
    }
}

void PageControl::Load(const Node& node)
{
    ComponentWatch self(this);
    Frame::Load(node);
    if (!self)
        return;
    EnsureFrames();
    // A tabs frame without thickness across its tabs takes that of its largest tab.
    if (tabsFrame->IsRow() ? tabsFrame->Height() == 0 : tabsFrame->Width() == 0)
        fitTabsFrame = 1;
    for (u16 i = 0; self && i < node.ChildCount(); ++i)
    {
        const Node& child = *node.Child(i);
        // A Page record named TabsFrame or PageFrame is always skipped, because ReadChild may
        // already have made a frame from it.
        if (!child.IsType("Page") || (child.IsName("TabsFrame") || child.IsName("PageFrame")))
            continue;
        auto* page = new Page(this, child);
        page->LoadFrom(child);
        // The first page marked Default wins; later ones are only loaded.
        if (!activePage && child.PropertyBoolean("Default", false))
            SetActivePage(page);
    }
}

void PageControl::AddPage(Page* page)
{
    pages.Append(page);
    const PageTab* tab = page->tab;
    if (!fitTabsFrame || !tabsFrame || !tab)
        return;
    const Size wanted = tab->PreferredSize();
    // The frame only ever grows. For example, tabs 18 and then 22 high leave a row frame 22 high,
    // and a later tab 16 high changes nothing.
    if (tabsFrame->IsRow() && wanted.height > tabsFrame->Height())
        tabsFrame->SetHeight(wanted.height);
    else if (!tabsFrame->IsRow() && wanted.width > tabsFrame->Width())
        tabsFrame->SetWidth(wanted.width);
}

void PageControl::RemovePage(Page* page)
{
    pages.Remove(page);
    // Removing the active page leaves no page active; no other page is shown in its place.
    if (activePage == page)
        activePage = nullptr;
}

void PageControl::SetActivePage(Page* page)
{
    // Calling it with null while no page is active does nothing.
    if (page == activePage)
        return;
    ComponentWatch self(this);
    if (Page* previous = activePage)
    {
        // The active page is cleared before Hide, so code reached from Hide does not see the page
        // being hidden as still active.
        activePage = nullptr;
        ComponentWatch watched(previous);
        previous->Hide();
        if (watched && previous->tab)
            previous->tab->Invalidate();
    }
    // If the control was deleted during Hide, the new page is not shown.
    if (!self)
        return;
    // The new page is recorded before Show, so handlers run by Show already see it as active.
    activePage = page;
    if (!page)
        return;
    ComponentWatch watched(page);
    page->Show();
    if (watched && page->tab)
        page->tab->Invalidate();
}

void PageControl::ActivateFirst()
{
    SetActivePage(pages.IsEmpty() ? nullptr : pages.At(0));
}
