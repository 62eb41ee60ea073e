#pragma once

// Several pages of controls of which one shows at a time, with a row (or column) of tabs: tapping a
// tab shows its page and hides the one shown before.
//
// Record: the frame's own children first ("Include", "Space", controls of registered classes);
// then a child named "TabsFrame" is the frame holding the tabs (TabsFrame) and one named
// "PageFrame" the plain frame holding the pages. Once the whole record is read, a page frame
// docked alClient is made when there was none, and a tabs frame docked alTop when there was
// none (a tabs frame without thickness across its tabs takes that of its largest tab); then every direct
// child of type "Page" becomes a Page, in order: value 0 is its tab's caption, value 1 its tab's icon
// (Set.Family.Icon); its properties and children are the page's; ".Default" (a bare key is true) makes it the
// page shown unless an earlier one already is. Without a default no page shows until one is activated.
//
// The control does not own its pages (the page frame does, as children); it lists them in order of
// making, and clears their link to itself when it goes.

#include "foundation/containers/PointerArray.h"
#include "ui/components/Frame.h"

class Page;
class TabsFrame;

class PageControl : public Frame
{
public:
    PageControl(Frame* parent, Alignment align);
    PageControl(Frame* parent, const Node& node);
    ~PageControl() override;

    // The frame's loading, then the missing frames and the pages (see above).
    void Load(const Node& node) override;
    bool ReadChild(const Node& node) override;

    // Nothing when the page is active already; otherwise the active page is hidden and its tab
    // repainted, then the new one (none for null) shown and its tab repainted.
    void SetActivePage(Page* page);
    // The first page, or none without pages.
    void ActivateFirst();

    TabsFrame* GetTabsFrame() const { return tabsFrame; }
    Frame* PageFrame() const { return pageFrame; }
    const PointerArray<Page>& Pages() const { return pages; }
    Page* ActivePage() const { return activePage; }

private:
    friend class Page;

    // For pages made in code: makes the frames missing so far (the tabs frame alTop).
    void EnsureFrames();
    void AddPage(Page* page);
    void RemovePage(Page* page);

    TabsFrame* tabsFrame = nullptr;
    Frame* pageFrame = nullptr;
    PointerArray<Page> pages;
    Page* activePage = nullptr;
    // The tabs frame takes its thickness from its tabs (made here, or given none).
    u8 fitTabsFrame = 0;
};
