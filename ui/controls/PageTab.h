#pragma once

// The tab of one page of a page control, a child of the control's tabs frame, drawn by the
// "PageTab" look (PageTabLook). Its caption is the tab's text; an icon may stand before it. It is
// as wide as the caption in the look's font plus the look's "ExtraSpace" (with an icon, plus
// "IconSpace" and the icon's width) and as high as the look's "Height". Docked alLeft in a row of
// tabs, alTop in a column. A press on the tab of a hidden page shows that page and is taken; a
// press on the tab of the page shown is left to others.

#include "ui/components/Component.h"

class Icon;
class Page;
class PageTabLook;

class PageTab : public Component
{
public:
    // A child of the tabs frame, for the page.
    PageTab(Frame* tabsFrame, Page* page, const char* caption, Icon* icon);
    // Leaves the tabs frame's list and the page.
    ~PageTab() override;

    void CaptionChanged() override;
    void ApplyLook() override;
    bool StylusDown(StylusEvent& event) override;

    // The size rule above; the stored size without a tab look.
    Size PreferredSize() const;
    Page* GetPage() const { return page; }
    Icon* GetIcon() const { return icon; }
    // Whether its page is the one shown.
    bool IsCurrent() const;
    // The look as a PageTabLook; null without one or with a look of another kind.
    const PageTabLook* GetPageTabLook() const;

private:
    friend class Page;

    // The size rule above.
    void Fit();

    Page* page;
    Icon* icon;
};
