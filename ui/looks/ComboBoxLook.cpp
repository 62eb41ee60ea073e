/*
 * Reads the combo box look's icon column, text indent and button picture, and draws the field with
 * its selected item. Draw leaves the frame to the base Look, then places the item's text and icon
 * relative to the combo's client rectangle. The text colour comes from the item's own look, or
 * else from the appearance, and switches to the Disabled appearance's colour when the box or the
 * item is disabled.
 */
#include "ui/looks/ComboBoxLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Icon.h"
#include "media/pictures/Picture.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"

bool ComboBoxLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (node.IsName("IconSpace"))
        iconSpace = node.GetScaledInteger(0, 0);
    else if (node.IsName("TextOffset"))
        textOffset = node.GetScaledInteger(0, 0);
    else if (node.IsName("ButtonBitmap"))
    {
        GraphicsManager* graphics = GraphicsManager::Current();
        const char* pictureName = node.GetText(0);
        // A missing graphics manager or a missing name leaves buttonBitmap null.
        buttonBitmap = graphics && pictureName ? graphics->FindPicture(pictureName) : nullptr;
    }
    else
        return false;
    return true;
}

void ComboBoxLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const ComboBox* combo = dynamic_cast<const ComboBox*>(&component);
    if (!canvas || !combo)
    {
        Look::Draw(component);
        return;
    }
    const Appearance& appearance = Current();
    // The base drawing runs only with a bitmap or an opaque look; a transparent look without a
    // bitmap draws no field.
    if (appearance.Bitmap() || !appearance.IsTransparent())
        Look::Draw(component);
    const DropDownItem* item = combo->SelectedItem();
    if (!item)
        return;
    const DropDownList* list = combo->List();
    const bool showIcons = list && list->ShowsIcons();
    const Rect& client = combo->ClientRect();
    i16 left = i16(client.Left() + textOffset);
    if (showIcons)
        left = i16(left + iconSpace);
    const Margins& border = GetBorder();
    // The text rectangle runs from left to the client's right edge plus the right border; e.g.
    // with client left 10, width 80, right border 2, textOffset 3 and no icons, left is 13 and the
    // width is 10 + 80 + 2 - 13 = 79.
    const Rect textRect(left, i16(client.Top() - border.leftTop.height),
                        i16(client.Left() + client.Width() + border.rightBottom.width - left),
                        i16(client.Height() + border.Vertical()));

    const Look* itemLook = item->GetLook();
    Color color = itemLook ? itemLook->GetTextColor() : appearance.GetTextColor();
    // The disabled colour applies only when a Disabled appearance exists; otherwise the normal
    // colour stays.
    if ((!combo->IsEnabled() || !item->IsEnabled()) && Disabled())
        color = Disabled()->GetTextColor();
    canvas->SetTextColor(color);
    DrawTextInRect(appearance.GetFont(), textRect, item->GetCaption(), taLeft, false);
    // The icon is drawn after the text, in a column iconSpace wide at the client's left, whatever
    // textOffset is.
    if (showIcons)
        if (Picture* icon = item->GetIcon())
            icon->DrawCenteredIn(Rect(client.Left(), client.Top(), iconSpace, client.Height()));
}
