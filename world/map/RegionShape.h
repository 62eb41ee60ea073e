#pragma once

// One land's shape in a map's outline file: its bounding rectangle, the border polygon, the
// horizontal spans that cover its interior, its area and the positions of its label and fortress.
//
// Stored form (little-endian, as the outline file holds it): id as a stored String; bounds as a
// stored Rect (i16 x, y, width, height); u16 point count P and P times i16 x, i16 y; u16 span count
// S and S times i16 row, i16 first column, i16 last column; label position and fortress position
// (i16 x, i16 y each).
//
// The points and spans live in two data blocks from the block registry, owned by the region; a
// region without points or spans has no block for them. The outline file is outside input: every
// count is checked against the bytes the stream still holds before anything is allocated, and a
// region that the stream cuts short is refused as a whole.

#include "foundation/Types.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/text/String.h"

class DataBlock;
class InStream;

class RegionShape
{
public:
    // An empty region: no id, no points, no spans, area 0, no fortress site.
    RegionShape();
    ~RegionShape();

    RegionShape(const RegionShape&) = delete;
    RegionShape& operator=(const RegionShape&) = delete;

    // Reads one region from the stream, replacing what the region held. False when the stream ends
    // before the region does or a block cannot be had; the region is then empty again.
    [[nodiscard]] bool Read(InStream& stream);

    const String& GetId() const { return id; }
    const Rect& GetBounds() const { return bounds; }
    u32 GetArea() const { return area; }
    u16 GetPointCount() const { return pointCount; }
    u16 GetSpanCount() const { return spanCount; }
    // Point i of the border polygon; (0, 0) past the end.
    Point GetPoint(u16 index) const;
    // Span i: its row and its first and last columns, both inside the land. False past the end.
    bool GetSpan(u16 index, i16& row, i16& first, i16& last) const;
    const Point& GetLabelPosition() const { return labelPosition; }
    const Point& GetFortressPosition() const { return fortressPosition; }

    // A zero coordinate means that the land carries no fortress.
    bool HasFortressSite() const { return fortressPosition.x != 0 && fortressPosition.y != 0; }
    // The hit test of the map view: the point lies in the bounds and on some span, both columns of a
    // span included.
    bool ContainsPoint(i16 x, i16 y) const;

private:
    void Reset();

    String id;
    u16 pointCount = 0;
    u16 spanCount = 0;
    u32 area = 0;
    Rect bounds;
    DataBlock* points = nullptr;
    DataBlock* spans = nullptr;
    Point labelPosition;
    Point fortressPosition;
};
