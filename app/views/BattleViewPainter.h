#pragma once

// The battle view's two drawing passes over a laid-out field (BattleViewLayout).
//
// The picture pass draws a part of the picture of the field into the picture's surface: the
// scenery's ground tiled over it, then every cell whose rectangle meets the surface's clip draws its
// static part with the origin at the rectangle's corner (the fortress pieces), and, while shades
// are shown and the walls stand, the top face of a shaded cell is darkened through the subtract
// filter. The view keeps the picture and redraws only what changed.
//
// The moving pass paints, on every frame, what moves over the picture already on the screen: for
// each view row from the back to the front, every cell with something to draw (it flashes, units
// stand or lie on it, an obstacle stands there) is drawn once for each rectangle of its row's
// region, clipped to it, so that raised cells in front hide what stands behind them. A cell whose
// row region has several rectangles counts its flash down once per frame. With the walls lowered
// the raised cells show their outlines and nothing is clipped.
//
// The debug overlay (the battle console's "debug" and "grid"): the scripts of the selected units
// draw their figures, the cell lines are drawn at half opacity, and a text tells the battle's frame
// rate, the clipping rectangles and paints, the units, each selected unit's script, action and
// state, and the path search's count.

#include "app/views/BattleViewChanges.h"
#include "foundation/Types.h"
#include "foundation/geometry/Point.h"
#include "world/battlefield/FieldDrawing.h"

class BattleViewLayout;
class Canvas;
class Color;
class FieldObject;
class Picture;
class Region;
class String;

class BattleViewPainter
{
public:
    explicit BattleViewPainter(const BattleViewLayout& layout) : layout(layout) {}

    BattleViewPainter(const BattleViewPainter&) = delete;
    BattleViewPainter& operator=(const BattleViewPainter&) = delete;

    // The picture pass into the surface (the current canvas is not changed), within its clip. The
    // ground may be none.
    void DrawPicture(Canvas& surface, Picture* ground, bool showShades) const;
    // The moving pass on the canvas, whose picture point (0, 0) lies at `origin`; returns the
    // number of cells drawn, a cell counted once per rectangle. The canvas's clip, origin and
    // filter are as they were afterwards.
    u32 DrawMoving(Canvas& canvas, const Point& origin) const;
    // The same pass over the cells of a frame just taken (BattleViewChanges), which are all that
    // draw something in it (none flashes, the walls stand): a cell whose drawing does not reach the
    // canvas's clip is passed over.
    u32 DrawMoving(Canvas& canvas, const Point& origin,
                   const ValueArray<BattleViewChanges::Drawn>& cells) const;

    // The overlay's text after a moving pass of `paints` paints.
    void DebugText(String& text, u32 paints) const;
    // The overlay on the canvas: figures and grid in picture coordinates, the picture's point
    // (0, 0) at `origin`; the text from `textAt`, light over a dark shadow, in the "Terminal" font.
    void DrawDebug(Canvas& canvas, const Point& origin, const Point& textAt, bool grid, u32 paints) const;
    // The overlay's colours: the shadow (also the grid's) and the text.
    static Color ShadowColour();
    static Color TextColour();

    // How the cells are drawn: the layout's geometry, its rotation and whether walls are lowered.
    FieldDrawing Drawing() const;
    void SetWallsLowered(bool value) { wallsLowered = value; }
    bool AreWallsLowered() const { return wallsLowered; }

    // How much the subtract filter darkens shaded cells, per channel.
    static constexpr u8 ShadeStep = 16;

private:
    // The cell drawn once for each rectangle of its row's region within the clip, each drawing
    // given the flash the frame started with; returns the drawings.
    static u32 DrawClipped(Canvas& canvas, FieldObject& object, const Region& region, const Point& origin,
                           const Rect& clip, const FieldDrawing& drawing);

    const BattleViewLayout& layout;
    bool wallsLowered = false;
};
