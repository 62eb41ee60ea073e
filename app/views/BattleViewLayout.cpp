/*
 * Maps between field cells, view cells and picture pixels for the battle view under four
 * quarter-turn rotations. The picture has margins around a square of cells. Reset and Clear own
 * one clip region per view row. LayoutField fills those regions and each field object's screen
 * rectangle from the current rotation. ToView and ToField are inverse mappings, and FieldToScreen,
 * ScreenToField, CellAt, CellStrip and TurnTo are all built on them. ComputeHiddenCells works in
 * field coordinates alone and marks cells shadowed by higher cells earlier in the same row.
 */
#include "app/views/BattleViewLayout.h"

#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"

namespace
{
// Narrows to i16 with no range check.
i16 Truncated(i32 value)
{
    return static_cast<i16>(value);
}

// The cell of a pixel offset from the field's corner, truncated toward zero; -1 beyond the field.
i32 CellOf(i32 offset, i16 cell, u8 size)
{
    // A cell size of zero or less would divide by zero, so it counts as beyond the field.
    if (cell <= 0)
        return -1;
    const i32 index = offset / cell;
    return index < 0 || index >= size ? -1 : index;
}

i32 Clamped(i32 value, i32 low, i32 high)
{
    return value < low ? low : value > high ? high : value;
}

i16 StepAxis(i16 from, i16 to)
{
    if (from == to)
        return from;
    // A fifth of the remaining distance, but at least one pixel. For example, from 0 to 12 the
    // step is 2, and from 0 to 3 the fifth truncates to 0, so the step is 1.
    i32 step = (i32(to) - from) / 5;
    if (step == 0)
        step = to > from ? 1 : -1;
    return Truncated(from + step);
}
} // namespace

bool BattleViewLayout::Reset(u8 newSize, i16 newCellWidth, i16 newCellHeight, i16 newLevelHeight)
{
    // Clearing first means a failed reset leaves an empty layout rather than a mix of old and new
    // rows.
    Clear();
    cellWidth = newCellWidth;
    cellHeight = newCellHeight;
    levelHeight = newLevelHeight;
    for (u8 row = 0; row < newSize; ++row)
        if (!rows.Adopt(new Region))
        {
            // The regions adopted so far are deleted, and the size stays 0.
            Clear();
            return false;
        }
    size = newSize;
    return true;
}

void BattleViewLayout::Clear()
{
    rows.DeleteAll();
    size = 0;
    rotation = 0;
}

void BattleViewLayout::ToView(u8 n, u32 r, u8 x, u8 y, u8& viewX, u8& viewY)
{
    // For n 0 this wraps to 255; callers pass n 0 only where no cell is asked for.
    const u8 last = static_cast<u8>(n - 1);
    switch (r & 3)
    {
    // A quarter turn: with n 8, field cell (1, 5) shows at view cell (5, 6).
    case 1:
        viewX = y;
        viewY = static_cast<u8>(last - x);
        break;
    case 2:
        viewX = static_cast<u8>(last - x);
        viewY = static_cast<u8>(last - y);
        break;
    case 3:
        viewX = static_cast<u8>(last - y);
        viewY = x;
        break;
    default:
        viewX = x;
        viewY = y;
        break;
    }
}

void BattleViewLayout::ToField(u8 n, u32 r, u8 viewX, u8 viewY, u8& x, u8& y)
{
    // A quarter turn one way is undone by three more.
    ToView(n, (4 - (r & 3)) & 3, viewX, viewY, x, y);
}

Point BattleViewLayout::FieldToScreen(u8 x, u8 y, u32 r) const
{
    u8 viewX = 0;
    u8 viewY = 0;
    ToView(size, r, x, y, viewX, viewY);
    // Cell offsets only; callers add the margins themselves.
    return Point(Truncated(viewX * cellWidth), Truncated(viewY * cellHeight));
}

FieldObject* BattleViewLayout::ScreenToField(u8 viewX, u8 viewY) const
{
    BattleMap* map = BattleMap::Current();
    if (!map || viewX >= size || viewY >= size)
        return nullptr;
    u8 x = 0;
    u8 y = 0;
    ToField(size, rotation, viewX, viewY, x, y);
    return map->GetCell(x, y);
}

Size BattleViewLayout::GetPictureSize() const
{
    // The cells plus the margins on both sides, in each direction.
    return Size(Truncated(size * cellWidth + GetLeft() + GetRight()),
                Truncated(size * cellHeight + GetTop() + GetBottom()));
}

void BattleViewLayout::LayoutField()
{
    const i16 width = GetPictureSize().width;
    for (u8 row = 0; row < size; ++row)
        rows.At(row)->Set(Rect(0, 0, width, Truncated(GetTop() + (row + 2) * cellHeight)));
    for (i32 viewY = size - 1; viewY >= 0; --viewY)
        for (u8 viewX = 0; viewX < size; ++viewX)
        {
            FieldObject* object = ScreenToField(viewX, u8(viewY));
            if (!object)
                continue;
            // The object's raw height in levels, times the level height in pixels, narrowed to u8.
            const u8 lift = static_cast<u8>(object->GetRawHeight() * levelHeight);
            const i32 left = GetLeft() + viewX * cellWidth;
            const i32 top = GetTop() + viewY * cellHeight;
            // The rectangle grows upward by the lift, so a raised cell covers the rows above it on
            // screen.
            const Rect area(Truncated(left), Truncated(top - lift), cellWidth, Truncated(cellHeight + lift));
            object->SetScreenRect(area);
            // A raised cell hides what stands behind it, in the rows further up the screen.
            if (lift > 0)
                for (i32 behind = 0; behind < viewY; ++behind)
                    rows.At(u16(behind))->Subtract(area);
        }
}

// A cell is hidden when an earlier cell in its field row stands at least as many levels higher as
// it lies cells away. For example, a cell of height 3 at x 0 hides a cell of height 1 at x 2,
// since 3 - 1 >= 2.
void BattleViewLayout::ComputeHiddenCells() const
{
    BattleMap* map = BattleMap::Current();
    if (!map)
        return;
    const u8 n = map->GetSize();
    for (u8 y = 0; y < n; ++y)
    {
        // Every mark is cleared before any is set, so no cell keeps a stale mark from an earlier
        // call.
        for (u8 x = 0; x < n; ++x)
            map->GetCell(x, y)->SetHidden(0);
        // Cell 0 of a row has nothing before it, so it is never hidden.
        for (i32 x = n - 1; x >= 1; --x)
        {
            const i32 height = map->GetCell(x, y)->GetRawHeight();
            for (i32 j = 0; j < x; ++j)
                if (map->GetCell(j, y)->GetRawHeight() - height >= x - j)
                {
                    map->GetCell(x, y)->SetHidden(1);
                    break;
                }
        }
    }
}

bool BattleViewLayout::CellAt(const Point& picture, u8& x, u8& y) const
{
    const i32 column = CellOf(i32(picture.x) - GetLeft(), cellWidth, size);
    const i32 row = CellOf(i32(picture.y) - GetTop(), cellHeight, size);
    if (column < 0 || row < 0)
        return false;
    // The view cell under the picture point, turned back into field coordinates.
    ToField(size, rotation, u8(column), u8(row), x, y);
    return true;
}

Point BattleViewLayout::TurnTo(u32 newRotation, const Point& scroll, const Size& visible)
{
    newRotation &= 3;
    if (size == 0 || cellWidth <= 0 || cellHeight <= 0)
    {
        rotation = newRotation;
        return scroll;
    }
    // The view cell in the middle of the visible area, counted from the field's corner.
    const i32 middleX = (i32(scroll.x) + visible.width / 2 - GetLeft()) / cellWidth;
    const i32 middleY = (i32(scroll.y) + visible.height / 2 - GetTop()) / cellHeight;
    u8 x = 0;
    u8 y = 0;
    // The middle is clamped to the field, so a visible centre lying in a margin picks the nearest
    // edge cell.
    ToField(size, rotation, u8(Clamped(middleX, 0, size - 1)), u8(Clamped(middleY, 0, size - 1)), x, y);
    rotation = newRotation;
    const Point at = FieldToScreen(x, y, rotation);
    // The scroll that puts the centre of that cell at the visible centre. For example, with cell
    // width 32, visible width 200, at.x 64 and left margin 10, this gives 16 - 100 + 64 + 10 =
    // -10.
    return Point(Truncated(cellWidth / 2 - visible.width / 2 + at.x + GetLeft()),
                 Truncated(cellHeight / 2 - visible.height / 2 + at.y + GetTop()));
}

Point BattleViewLayout::StepToward(const Point& middle, const Point& target)
{
    return Point(StepAxis(middle.x, target.x), StepAxis(middle.y, target.y));
}

Rect BattleViewLayout::CellStrip(u8 x, u8 y) const
{
    u8 viewX = 0;
    u8 viewY = 0;
    ToView(size, rotation, x, y, viewX, viewY);
    // From the top of the picture down to one row below the cell, matching the row regions.
    return Rect(Truncated(GetLeft() + viewX * cellWidth), 0, cellWidth,
                Truncated(GetTop() + (viewY + 2) * cellHeight));
}

u32 BattleViewLayout::CountClipRects() const
{
    u32 count = 0;
    // The total of rectangles over all row regions.
    for (const Region* row : rows)
        count += row->Count();
    return count;
}
