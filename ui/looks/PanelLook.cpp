/*
 * Draws panels opaque over their whole rectangle.
 */
#include "ui/looks/PanelLook.h"

#include "media/canvas/Canvas.h"
#include "media/pictures/TiledDrawing.h"
#include "ui/components/Component.h"

PanelLook::PanelLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    // Forces the look opaque even if the parent appearance is transparent. An entry's own
    // transparency, read later by Load, still applies.
    SetTransparent(false);
}

void PanelLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    const Rect whole(component.Extent());
    // The bitmap comes from the current appearance, while the bevel always comes from the look
    // itself.
    if (::Bitmap* bitmap = Current().Bitmap())
        DrawFrame(*bitmap, whole, Bevel());
    else
        canvas->FillRect(whole);
}
