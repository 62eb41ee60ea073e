/*
 * Reads a menu bar item's extra width and draws the item's caption, highlighting the item when it
 * is selected.
 */
#include "ui/looks/MenuBarItemLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "ui/components/Component.h"

MenuBarItemLook::MenuBarItemLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    SetTransparent(true);
}

bool MenuBarItemLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (!node.IsName("ExtraSpace"))
        return false;
    // When the node gives no value this yields 0, not the default of 10.
    extraSpace = node.GetScaledInteger(0, 0);
    return true;
}

void MenuBarItemLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    const Rect whole(component.Extent());
    if (component.IsSelected())
    {
        // Drawn in the fill and pen colours already set on the canvas.
        canvas->FillRect(whole);
        canvas->FrameRect(whole);
    }
    const Appearance& appearance = Current();
    // Uses the current appearance's font, or the look's own font when that appearance has none.
    DrawTextInRect(appearance.GetFont() ? appearance.GetFont() : GetFont(), whole, component.GetCaption(),
                   taCenter, false);
}
