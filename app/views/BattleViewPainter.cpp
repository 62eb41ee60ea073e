#include "app/views/BattleViewPainter.h"

#include "app/views/BattleViewLayout.h"
#include "battle/field/FieldObject.h"
#include "media/canvas/Canvas.h"
#include "media/filters/SubFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/ScrolledPicture.h"
#include "ui/region/Region.h"

FieldDrawing BattleViewPainter::Drawing() const
{
    FieldDrawing drawing;
    drawing.cellWidth = layout.GetCellWidth();
    drawing.cellHeight = layout.GetCellHeight();
    drawing.levelHeight = layout.GetLevelHeight();
    drawing.rotation = static_cast<u8>(layout.GetRotation() & 3);
    drawing.wallsLowered = wallsLowered ? 1 : 0;
    return drawing;
}

void BattleViewPainter::DrawPicture(Canvas& surface, Picture* ground, bool showShades) const
{
    Canvas* previous = Canvas::Current();
    surface.MakeCurrent();
    const Point origin = surface.OriginRef();
    surface.ResetOrigin();
    if (ground)
        DrawScrolledPicture(*ground, Rect(0, 0, surface.Width(), surface.Height()), Point(0, 0));
    SubFilter* shade = GraphicsManager::Defaults().sub;
    if (shade)
        shade->SetColor(Color(ShadeStep, ShadeStep, ShadeStep));
    const FieldDrawing drawing = Drawing();
    const Rect clip = surface.ClipRef();
    const u8 size = layout.GetSize();
    for (u8 viewY = 0; viewY < size; ++viewY)
        for (u8 viewX = 0; viewX < size; ++viewX)
        {
            FieldObject* object = layout.ScreenToField(viewX, viewY);
            if (!object || !object->GetScreenRect().Intersects(clip))
                continue;
            surface.SetOrigin(object->GetScreenRect().Origin());
            object->DrawStatic(drawing);
            if (object->IsHidden() && !wallsLowered && showShades && shade)
            {
                ::Filter* filter = surface.Filter();
                surface.SetFilter(shade);
                surface.FillRect(Rect(0, 0, drawing.cellWidth, drawing.cellHeight));
                surface.SetFilter(filter);
            }
        }
    surface.SetOrigin(origin);
    if (previous)
        previous->MakeCurrent();
}

u32 BattleViewPainter::DrawMoving(Canvas& canvas, const Point& origin) const
{
    Canvas* previous = Canvas::Current();
    canvas.MakeCurrent();
    const Point oldOrigin = canvas.OriginRef();
    const Rect clip = canvas.ClipRef();
    canvas.SetOrigin(origin);
    const FieldDrawing drawing = Drawing();
    const u8 size = layout.GetSize();
    u32 paints = 0;
    for (u8 viewY = 0; viewY < size; ++viewY)
    {
        const Region* region = layout.GetRowRegion(viewY);
        for (u8 viewX = 0; viewX < size; ++viewX)
        {
            FieldObject* object = layout.ScreenToField(viewX, viewY);
            if (!object)
                continue;
            if (wallsLowered)
            {
                if (object->GetRawHeight() != 0)
                    object->DrawGrid();
                object->Draw(drawing);
                ++paints;
                continue;
            }
            if (!region || !object->NeedsRedraw())
                continue;
            // Each rectangle shows the cell's flash as the frame has it: the countdown is taken
            // once, by the last drawing.
            const u8 flash = object->GetFlash();
            for (u16 i = 0; i < region->Count(); ++i)
            {
                const Rect part = region->Get(i)->OffsetBy(origin);
                canvas.SetClip(clip);
                if (!canvas.NarrowClip(part))
                    continue;
                object->SetFlash(flash);
                object->Draw(drawing);
                ++paints;
            }
        }
    }
    canvas.SetClip(clip);
    canvas.SetOrigin(oldOrigin);
    if (previous)
        previous->MakeCurrent();
    return paints;
}
