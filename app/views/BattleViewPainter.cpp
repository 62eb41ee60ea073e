/*
 * Carries out the painter's passes over the layout's view cells, which come from ScreenToField,
 * drawing the back row first. Each pass saves the current canvas and the target's origin (and clip
 * where it changes it), and restores them before returning. DrawClipped is the shared step that
 * repeats one cell's drawing under each rectangle of its row region. The debug overlay draws the
 * selected units' script figures, an inner grid and a text built by DebugText.
 */
#include "app/views/BattleViewPainter.h"

#include "app/views/BattleViewLayout.h"
#include "battle/actions/UnitAction.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/UnitScript.h"
#include "battle/units/BattleUnit.h"
#include "foundation/text/String.h"
#include "media/canvas/Canvas.h"
#include "media/filters/SubFilter.h"
#include "media/fonts/Font.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/ScrolledPicture.h"
#include "ui/region/Region.h"

// Built afresh for each pass, so a rotation or wall change since the last pass is seen.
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
    // The caller's origin is kept and put back at the end. With the origin reset, the ground tiles
    // the whole surface from (0, 0).
    const Point origin = surface.OriginRef();
    surface.ResetOrigin();
    if (ground)
        DrawScrolledPicture(*ground, Rect(0, 0, surface.Width(), surface.Height()), Point(0, 0));
    // The shared subtract filter is given the shade colour once, before any cell uses it. Without
    // that filter, no cell is shaded.
    SubFilter* shade = GraphicsManager::Defaults().sub;
    if (shade)
        shade->SetColor(Color(ShadeStep, ShadeStep, ShadeStep));
    const FieldDrawing drawing = Drawing();
    const Rect clip = surface.ClipRef();
    const u8 size = layout.GetSize();
    // View rows from back to front, so that nearer cells' static parts are drawn over farther
    // ones.
    for (u8 viewY = 0; viewY < size; ++viewY)
        for (u8 viewX = 0; viewX < size; ++viewX)
        {
            FieldObject* object = layout.ScreenToField(viewX, viewY);
            // Cells whose rectangle misses the clip are skipped, so a partial redraw touches only
            // the cells it needs.
            if (!object || !object->GetScreenRect().Intersects(clip))
                continue;
            surface.SetOrigin(object->GetScreenRect().Origin());
            object->DrawStatic(drawing);
            // The darkening covers only the W x H rectangle at the cell's corner. The previous
            // filter is put back so that the next cell draws as before.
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
    // The clip is read before the origin moves and is restored at the end, because DrawClipped
    // changes it for each rectangle.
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
            // With the walls lowered, every object is drawn once and unclipped, and counted.
            // Raised ones (raw height nonzero) get their grid outline first.
            if (wallsLowered)
            {
                if (object->GetRawHeight() != 0)
                    object->DrawGrid();
                object->Draw(drawing);
                ++paints;
                continue;
            }
            // Only cells that report something to redraw are drawn, once per rectangle of their
            // row's region. A row without a region draws nothing.
            if (region && object->NeedsRedraw())
                paints += DrawClipped(canvas, *object, *region, origin, clip, drawing);
        }
    }
    canvas.SetClip(clip);
    canvas.SetOrigin(oldOrigin);
    if (previous)
        previous->MakeCurrent();
    return paints;
}

u32 BattleViewPainter::DrawMoving(Canvas& canvas, const Point& origin,
                                  const ValueArray<BattleViewChanges::Drawn>& cells) const
{
    Canvas* previous = Canvas::Current();
    canvas.MakeCurrent();
    const Point oldOrigin = canvas.OriginRef();
    const Rect clip = canvas.ClipRef();
    // The clip shifted back by the origin is the clip in picture coordinates, so it can be
    // compared directly with each cell's covered rectangle.
    const Rect reached = clip.OffsetBack(origin);
    canvas.SetOrigin(origin);
    const FieldDrawing drawing = Drawing();
    u32 paints = 0;
    // Unlike the full pass, the cells are drawn in the order the list holds them, and the
    // lowered-walls setting is not consulted.
    for (const BattleViewChanges::Drawn& cell : cells)
        if (const Region* region = layout.GetRowRegion(cell.viewY);
            region && cell.covered.Intersects(reached))
            paints += DrawClipped(canvas, *cell.object, *region, origin, clip, drawing);
    canvas.SetClip(clip);
    canvas.SetOrigin(oldOrigin);
    if (previous)
        previous->MakeCurrent();
    return paints;
}

u32 BattleViewPainter::DrawClipped(Canvas& canvas, FieldObject& object, const Region& region,
                                   const Point& origin, const Rect& clip, const FieldDrawing& drawing)
{
    // Each rectangle shows the cell's flash as the frame has it: the countdown is taken once, by
    // the last drawing.
    const u8 flash = object.GetFlash();
    u32 paints = 0;
    for (u16 i = 0; i < region.Count(); ++i)
    {
        const Rect part = region.Get(i)->OffsetBy(origin);
        // Each rectangle narrows the caller's clip afresh, not the clip left by the previous
        // rectangle. A rectangle outside the clip is skipped and not counted.
        canvas.SetClip(clip);
        if (!canvas.NarrowClip(part))
            continue;
        object.SetFlash(flash);
        object.Draw(drawing);
        ++paints;
    }
    return paints;
}

Color BattleViewPainter::ShadowColour()
{
    return Color(24, 24, 24);
}

Color BattleViewPainter::TextColour()
{
    return Color(255, 248, 200);
}

void BattleViewPainter::DebugText(String& text, u32 paints) const
{
    // Built line by line through a scratch string. The first line is "paused" when there is no
    // battle or it is paused, and the frame and rate otherwise. Then come clip rectangles and
    // paints, the unit count, and one line per selected unit, numbered by its place in the unit
    // list. The path search count comes last.
    text.Clear();
    String part;
    Battle* battle = Battle::Current();
    if (!battle || battle->IsPaused())
        (void)part.Format("paused\n");
    else
        (void)part.Format("frame %02d at %02d fps\n", int(battle->GetFrames()), int(battle->GetFps()));
    (void)text.Append(part.CStr());
    (void)part.Format("%02d clipping areas, %02d paints\n", int(layout.CountClipRects()), int(paints));
    (void)text.Append(part.CStr());
    // With no battle the count is 0, so the loop below, which dereferences the battle, never runs.
    const u16 count = battle ? battle->GetUnits().Count() : 0;
    (void)part.Format("%02d units\n", int(count));
    (void)text.Append(part.CStr());
    for (u16 index = 0; index < count; ++index)
    {
        const BattleUnit* unit = battle->GetUnits().At(index);
        if (!unit->IsSelected())
            continue;
        String about;
        // Script and action appear only when their description is non-empty. The unit's state
        // always follows.
        if (UnitScript* script = unit->GetScript(); script && !script->GetDescription().IsEmpty())
        {
            (void)about.Append("script(");
            (void)about.Append(script->GetDescription().CStr());
            (void)about.Append(") ");
        }
        if (UnitAction* action = unit->GetAction(); action && !action->GetDescription().IsEmpty())
        {
            (void)about.Append("action(");
            (void)about.Append(action->GetDescription().CStr());
            (void)about.Append(") ");
        }
        String state;
        unit->DescribeState(state);
        (void)about.Append(state.CStr());
        (void)part.Format("%02d: %s\n", int(index), about.CStr());
        (void)text.Append(part.CStr());
    }
    (void)part.Format("a*: %ld\n", long(BattleMap::GetSearchCount()));
    (void)text.Append(part.CStr());
}

void BattleViewPainter::DrawDebug(Canvas& canvas, const Point& origin, const Point& textAt, bool grid,
                                  u32 paints) const
{
    Canvas* previous = Canvas::Current();
    canvas.MakeCurrent();
    const Point oldOrigin = canvas.OriginRef();
    canvas.SetOrigin(origin);
    const FieldDrawing drawing = Drawing();
    if (Battle* battle = Battle::Current())
        for (BattleUnit* unit : battle->GetUnits())
            if (unit->IsSelected() && unit->GetScript())
                unit->GetScript()->DrawDebug(drawing);
    if (grid)
    {
        // Pen colour and opacity are saved here and restored after the grid.
        const Color pen = canvas.PenColor();
        const u8 opacity = canvas.Opacity();
        canvas.SetPenColor(ShadowColour());
        canvas.SetOpacity(128);
        const Size picture = layout.GetPictureSize();
        const i16 left = layout.GetLeft();
        const i16 top = layout.GetTop();
        // Only the inner borders, for k = 1 to size - 1, are drawn, each spanning the picture less
        // its margins. Example: size 8 and W 32 give 7 vertical lines, 32 pixels apart, after the
        // left margin.
        for (i32 k = 1; k < layout.GetSize(); ++k)
        {
            canvas.HLine(left, i16(top + k * drawing.cellHeight),
                         i16(picture.width - left - layout.GetRight()));
            canvas.VLine(i16(left + k * drawing.cellWidth), top,
                         i16(picture.height - top - layout.GetBottom()));
        }
        canvas.SetOpacity(opacity);
        canvas.SetPenColor(pen);
    }
    // The origin goes back before the text, so textAt is in the canvas's own coordinates, not the
    // picture's.
    canvas.SetOrigin(oldOrigin);
    String text;
    DebugText(text, paints);
    GraphicsManager* manager = GraphicsManager::Current();
    Font* font = manager ? manager->FindFont("Terminal") : nullptr;
    const Color color = canvas.TextColor();
    canvas.SetTextColor(ShadowColour());
    // The shadow copy goes one pixel right and down, then the light text is drawn over it. The
    // font may be null when there is no manager or no such font.
    DrawTextAt(font, i16(textAt.x + 1), i16(textAt.y + 1), text.CStr());
    canvas.SetTextColor(TextColour());
    DrawTextAt(font, textAt.x, textAt.y, text.CStr());
    canvas.SetTextColor(color);
    if (previous)
        previous->MakeCurrent();
}
