#include "ui/looks/ItemRow.h"

#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/pictures/Picture.h"
#include "ui/components/Component.h"
#include "ui/looks/Appearance.h"

void DrawItemRow(const Component& item, const Appearance& appearance, bool showIcons, Picture* icon,
                 i16 iconSpace, i16 iconHeight, i16 textOffset)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    const Rect whole(item.Extent());
    if (item.IsSelected() || !appearance.IsTransparent())
    {
        canvas->FillRect(whole);
        if (item.IsSelected())
            canvas->FrameRect(whole);
    }
    if (showIcons && icon)
        icon->DrawCenteredIn(Rect(0, 0, iconSpace, iconHeight));
    canvas->SetOpacity(255);
    i16 left = textOffset;
    if (showIcons)
        left = i16(left + iconSpace);
    DrawTextInRect(appearance.GetFont(), Rect(left, 0, i16(whole.Width() - left), whole.Height()),
                   item.GetCaption(), taLeft, false);
}
