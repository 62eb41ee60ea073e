/*
 * Reads the sizes and icon colour of popup menu items and draws either a separator or a captioned
 * item. A captioned item has an icon column, an optional selection highlight, an icon and
 * left-aligned text.
 */
#include "ui/looks/PopupMenuItemLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/pictures/Icon.h"
#include "ui/components/Component.h"
#include "ui/menus/PopupMenuItem.h"

PopupMenuItemLook::PopupMenuItemLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    SetTransparent(true);
}

bool PopupMenuItemLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (node.IsName("IconColor"))
        iconColor = Color(node);
    else if (node.IsName("Height"))
        height = node.GetScaledInteger(0, 0);
    else if (node.IsName("Separator"))
        separator = node.GetScaledInteger(0, 0);
    else if (node.IsName("IconSpace"))
        iconSpace = node.GetScaledInteger(0, 0);
    else if (node.IsName("TextOffset"))
        textOffset = node.GetScaledInteger(0, 0);
    else if (node.IsName("ExtraSpace"))
        extraSpace = node.GetScaledInteger(0, 0);
    else
        return false;
    return true;
}

void PopupMenuItemLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    const Appearance& appearance = Current();
    const i16 width = component.Width();
    const i16 itemHeight = component.Height();
    const char* caption = component.GetCaption();
    // A null or empty caption marks a separator, which is drawn as a single top row and nothing
    // else.
    if (!caption || !caption[0])
    {
        canvas->SetPenColor(iconColor);
        canvas->HLine(0, 0, iconSpace);
        // The separator's right part uses the look's own fore colour, not that of the appearance
        // in use.
        canvas->SetPenColor(ForeColor());
        canvas->HLine(iconSpace, 0, i16(width - iconSpace));
        return;
    }
    canvas->SetFillColor(iconColor);
    canvas->FillRect(Rect(0, 0, iconSpace, itemHeight));
    // The fill takes the look's back colour, but the pen takes the current appearance's fore
    // colour. So a "Selected" appearance changes only the outline and text, not the highlight
    // fill.
    canvas->SetFillColor(GetBackColor());
    canvas->SetPenColor(appearance.ForeColor());
    if (component.IsSelected())
    {
        canvas->FillRect(Rect(component.Extent()));
        canvas->FrameRect(Rect(component.Extent()));
    }
    else
        canvas->VLine(iconSpace, 0, itemHeight);
    const auto* item = dynamic_cast<const PopupMenuItem*>(&component);
    // The icon is drawn only when the component really is a popup menu item with an icon.
    if (::Icon* picture = item ? item->GetIcon() : nullptr)
        picture->DrawCenteredIn(Rect(0, 0, iconSpace, itemHeight));
    canvas->SetTextColor(appearance.GetTextColor());
    // For example, with an icon space of 20, a text offset of 4 and a width of 100, the text
    // rectangle starts at x 24 and is 76 wide.
    const i16 textLeft = i16(iconSpace + textOffset);
    DrawTextInRect(appearance.GetFont() ? appearance.GetFont() : GetFont(),
                   Rect(textLeft, 0, i16(width - textLeft), itemHeight), caption, taLeft, false);
}
