/*
 * Draws a hint popup at the hint's opacity, framed from the bitmap or filled, with its caption
 * centred and wrapped inside the border.
 */
#include "ui/looks/HintLook.h"

#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/pictures/TiledDrawing.h"
#include "ui/forms/Hint.h"

void HintLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    // Opacity is set only for Hint components; any other component draws at the canvas's current
    // opacity.
    if (const Hint* hint = dynamic_cast<const Hint*>(&component))
        canvas->SetOpacity(hint->Opacity());
    const Rect whole(component.Extent());
    if (::Bitmap* bitmap = Current().Bitmap())
        DrawFrame(*bitmap, whole, Bevel());
    else
        canvas->FillRect(whole);
    DrawTextInRect(GetFont(), whole.Deflated(GetBorder()), component.GetCaption(), taCenter, true);
}
