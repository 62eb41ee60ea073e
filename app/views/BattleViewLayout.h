#pragma once

// The geometry of the battle view's picture of the field: the field seen from above and slanted,
// view column x' to the right and view row y' down the screen (rows further down are nearer), each
// cell W x H pixels, a cell of height h raised by h x Z pixels over the rows behind it, and the
// field turned by quarter turns. The picture has margins around the field (left W, top 2H, right W,
// bottom H) so that raised cells and units on the edges fit.
//
// The layout turns field cells into view cells and back, gives each field cell its rectangle on the
// picture and its shaded flag, and keeps per view row the region of the picture in which that
// row's moving things may be painted: everything above one row below it, less the rectangles of the
// raised cells in front of it. It also answers the view's questions in picture pixels: the cell
// under a tap, the scroll that keeps the middle cell in the middle when the field turns, and the
// step of following the battle.
//
// Lifts are bytes: height x Z wraps beyond 255 (the world's data keeps it below).

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Size.h"
#include "ui/region/Region.h"

class FieldObject;

class BattleViewLayout
{
public:
    BattleViewLayout() = default;
    ~BattleViewLayout() = default;

    BattleViewLayout(const BattleViewLayout&) = delete;
    BattleViewLayout& operator=(const BattleViewLayout&) = delete;

    // A field of size x size cells of the geometry; rotation 0, one empty region per row. False
    // when the regions cannot be had (the layout is then empty).
    [[nodiscard]] bool Reset(u8 size, i16 cellWidth, i16 cellHeight, i16 levelHeight);
    // No field: no regions, size 0.
    void Clear();

    // The view cell of field cell (x, y) under rotation r, and the field cell of view cell (vx, vy).
    static void ToView(u8 size, u32 rotation, u8 x, u8 y, u8& viewX, u8& viewY);
    static void ToField(u8 size, u32 rotation, u8 viewX, u8 viewY, u8& x, u8& y);

    // The top-left corner of the ground rectangle of field cell (x, y) under the rotation, without
    // the margins: (x' W, y' H).
    Point FieldToScreen(u8 x, u8 y, u32 rotation) const;
    // The object of the current battle map that shows at the view cell; none beyond the field.
    FieldObject* ScreenToField(u8 viewX, u8 viewY) const;

    // Every cell's rectangle on the picture and the row regions, at the current rotation.
    void LayoutField();
    // The shaded flags, on the field's own coordinates: a cell is shaded when a cell j columns
    // nearer column 0 in its row rises at least j levels above it (light from column 0 at 45
    // degrees); column 0 never is.
    void ComputeHiddenCells() const;

    // The field cell under a point of the picture; false beyond the field. Columns and rows are
    // counted from the field's corner with truncation toward zero, so a point less than a cell
    // left of or above the field counts for column or row 0.
    bool CellAt(const Point& picture, u8& x, u8& y) const;
    // Turns the field to the new rotation and gives the scroll position that keeps the cell in the
    // middle of the visible area where it was: the middle is taken in field pixels (the margins
    // taken off, held to the field's cells), turned, and put back in the middle.
    Point TurnTo(u32 newRotation, const Point& scroll, const Size& visible);
    // The middle of the visible area moved a fifth of the way toward the target (at least a pixel
    // on each axis where they differ), in picture coordinates.
    static Point StepToward(const Point& middle, const Point& target);
    // The strip of the picture to redraw when field cell (x, y) changed: its view column from the top
    // of the picture down to one row below it.
    Rect CellStrip(u8 x, u8 y) const;

    u8 GetSize() const { return size; }
    u32 GetRotation() const { return rotation; }
    void SetRotation(u32 value) { rotation = value & 3; }
    i16 GetCellWidth() const { return cellWidth; }
    i16 GetCellHeight() const { return cellHeight; }
    i16 GetLevelHeight() const { return levelHeight; }
    i16 GetLeft() const { return cellWidth; }
    i16 GetTop() const { return i16(2 * cellHeight); }
    i16 GetRight() const { return cellWidth; }
    i16 GetBottom() const { return cellHeight; }
    // The picture's extent: the field and its margins.
    Size GetPictureSize() const;
    // The region of view row `row`; none beyond the field.
    const Region* GetRowRegion(u8 row) const { return rows.At(row); }
    // The rectangles of all row regions together.
    u32 CountClipRects() const;

private:
    u8 size = 0;
    u32 rotation = 0;
    i16 cellWidth = 0;
    i16 cellHeight = 0;
    i16 levelHeight = 0;
    ObjectList<Region> rows;
};
