/*
 * Gives dialog looks a default back colour, reads the TitleClass name, and paints the dialog
 * either as a bevel-cut frame from the bitmap or as a plain fill.
 */
#include "ui/looks/DialogLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/pictures/TiledDrawing.h"
#include "ui/components/Component.h"

DialogLook::DialogLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    SetBackColor(Color(79, 136, 214));
}

bool DialogLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (!node.IsName("TitleClass"))
        return false;
    titleClass = node.GetText(0);
    return true;
}

void DialogLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    // Without a current canvas nothing is drawn, not even the base look.
    if (!canvas)
        return;
    const Rect whole(component.Extent());
    if (::Bitmap* bitmap = Current().Bitmap())
        DrawFrame(*bitmap, whole, Bevel());
    else
        canvas->FillRect(whole);
}
