/*
 * Shared by item looks: ItemRowSizes reads the three row sizes from a look entry, and DrawItemRow
 * paints one item row using them.
 */
#include "ui/looks/ItemRow.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/pictures/Picture.h"
#include "ui/components/Component.h"
#include "ui/looks/Appearance.h"

bool ItemRowSizes::Read(const Node& node)
{
    if (node.IsName("Height"))
        height = node.GetScaledInteger(0, 0);
    else if (node.IsName("IconSpace"))
        iconSpace = node.GetScaledInteger(0, 0);
    else if (node.IsName("TextOffset"))
        textOffset = node.GetScaledInteger(0, 0);
    else
        return false;
    return true;
}

void DrawItemRow(const Component& item, const Appearance& appearance, bool showIcons, Picture* icon,
                 const ItemRowSizes& sizes)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    const Rect whole(item.Extent());
    // A transparent look still fills a selected item so the highlight shows; an unselected item of
    // a transparent look gets no background.
    if (item.IsSelected() || !appearance.IsTransparent())
    {
        canvas->FillRect(whole);
        if (item.IsSelected())
            canvas->FrameRect(whole);
    }
    if (showIcons && icon)
        icon->DrawCenteredIn(Rect(0, 0, sizes.iconSpace, sizes.height));
    // Opacity is reset to full before the text, so the caption is drawn opaque whatever opacity
    // the background used.
    canvas->SetOpacity(255);
    i16 left = sizes.textOffset;
    // With icons, the text starts after the icon column; e.g. textOffset 4 and iconSpace 20 put
    // the text at x = 24.
    if (showIcons)
        left = i16(left + sizes.iconSpace);
    DrawTextInRect(appearance.GetFont(), Rect(left, 0, i16(whole.Width() - left), whole.Height()),
                   item.GetCaption(), taLeft, false);
}
