/*
 * Reads a page tab's height, icon strip and extra width, and draws a tab with its icon and
 * caption. Only the current tab is highlighted.
 */
#include "ui/looks/PageTabLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/pictures/Icon.h"
#include "ui/controls/PageTab.h"

PageTabLook::PageTabLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    SetTransparent(true);
}

bool PageTabLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    // Each property falls back to the value the look already has, so the field is unchanged when
    // the node gives none.
    if (node.IsName("Height"))
        height = node.GetScaledInteger(0, height);
    else if (node.IsName("IconSpace"))
        iconSpace = node.GetScaledInteger(0, iconSpace);
    else if (node.IsName("ExtraSpace"))
        extraSpace = node.GetScaledInteger(0, extraSpace);
    else
        return false;
    return true;
}

void PageTabLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const auto* tab = dynamic_cast<const PageTab*>(&component);
    // Without a canvas or for a component that is not a page tab, the plain drawing is used.
    if (!canvas || !tab)
    {
        Look::Draw(component);
        return;
    }
    const Rect whole(component.Extent());
    if (tab->IsCurrent())
    {
        // The current appearance's back colour fills the current tab. The outline keeps the
        // canvas's pen colour.
        canvas->SetFillColor(Current().GetBackColor());
        canvas->FillRect(whole);
        canvas->FrameRect(whole);
    }
    Rect textRect = whole;
    if (::Icon* tabIcon = tab->GetIcon())
    {
        tabIcon->DrawCenteredIn(Rect(0, 0, iconSpace, whole.Height()));
        // For example, with an icon space of 15 on a tab 60 wide, the caption is centred in x 15
        // to 60, a width of 45.
        textRect = Rect(iconSpace, 0, i16(whole.Width() - iconSpace), whole.Height());
    }
    DrawTextInRect(GetFont(), textRect, tab->GetCaption(), taCenter, false);
}
