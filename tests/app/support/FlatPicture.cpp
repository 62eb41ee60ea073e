/*
 * A picture of one colour: every pixel reads that colour, and drawing fills its rectangle on the
 * current canvas.
 */
#include "tests/app/support/FlatPicture.h"

#include "foundation/geometry/Rect.h"
#include "media/canvas/Canvas.h"

FlatPicture::FlatPicture(i16 width, i16 height, const Color& color) : Picture("Flat"), color(color)
{
    size = Size(width, height);
}

Color FlatPicture::GetColor(i16, i16)
{
    return color;
}

void FlatPicture::Draw(i16 x, i16 y)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    // The previous fill colour is put back so later drawing is unaffected.
    const Color previous = canvas->FillColor();
    canvas->SetFillColor(color);
    canvas->FillRect(Rect(x, y, size.width, size.height));
    canvas->SetFillColor(previous);
}
