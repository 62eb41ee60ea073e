/*
 * Makes and sizes the tab of a page and turns a press on it into that page's activation. The tab
 * registers with the tabs frame when that frame is a TabsFrame, and leaves it when destroyed.
 * CaptionChanged and ApplyLook both refit the tab, and only a PageTabLook gives it a size.
 */
#include "ui/controls/PageTab.h"

#include "media/fonts/TextLayout.h"
#include "media/pictures/Icon.h"
#include "ui/controls/Page.h"
#include "ui/controls/TabsFrame.h"
#include "ui/looks/PageTabLook.h"

#include <cstring>

namespace
{
Alignment TabAlign(const Frame* tabsFrame)
{
    const auto* frame = dynamic_cast<const TabsFrame*>(tabsFrame);
    // Without a TabsFrame parent, or in a row, tabs dock alLeft; only a column of tabs docks
    // alTop.
    return !frame || frame->IsRow() ? alLeft : alTop;
}
} // namespace

PageTab::PageTab(Frame* tabsFrame, Page* page, const char* caption, Icon* icon)
    : Component(tabsFrame, TabAlign(tabsFrame)), page(page), icon(icon)
{
    className = "PageTab";
    this->caption = caption;
    // The tab registers only when its parent really is a TabsFrame.
    if (auto* frame = dynamic_cast<TabsFrame*>(tabsFrame))
        frame->AddTab(this);
}

PageTab::~PageTab()
{
    if (auto* frame = dynamic_cast<TabsFrame*>(parent))
        frame->RemoveTab(this);
    // The page's link is cleared only while it still points to this tab.
    if (page && page->tab == this)
        page->tab = nullptr;
    page = nullptr;
}

const PageTabLook* PageTab::GetPageTabLook() const
{
    // The look's kind is checked by its name string before the static_cast.
    if (!look || std::strcmp(look->Kind(), PageTabLook::KindName) != 0)
        return nullptr;
    return static_cast<const PageTabLook*>(look);
}

bool PageTab::IsCurrent() const
{
    return page && page->IsVisible();
}

Size PageTab::PreferredSize() const
{
    const PageTabLook* tabLook = GetPageTabLook();
    if (!tabLook)
        return size;
    // The sum is kept in i32 and limited to 32767, so a caption 40000 wide yields a width of 32767
    // instead of wrapping around.
    i32 width = TextWidth(tabLook->GetFont(), caption) + tabLook->ExtraSpace();
    if (icon)
        width += tabLook->IconSpace() + icon->Width();
    return Size(i16(width > 32767 ? 32767 : width), tabLook->Height());
}

void PageTab::Fit()
{
    if (GetPageTabLook())
        SetSize(PreferredSize());
}

void PageTab::CaptionChanged()
{
    Fit();
    Invalidate();
}

void PageTab::ApplyLook()
{
    Fit();
}

bool PageTab::StylusDown(StylusEvent&)
{
    // A press is not taken when there is no page or its page is already shown.
    if (!page || page->IsVisible())
        return false;
    page->Activate();
    return true;
}
