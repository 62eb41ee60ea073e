/*
 * Builds the placed pieces of a fortress blueprint from draft nodes. Each constructor reads its
 * integer values by index, checks every cell the piece would cover against the field, and sets
 * valid. Only for a valid piece does it scale the kind's material entry cost or inputs by the
 * piece's size. Extents and object counts are derived from the same fields, and the moat joins its
 * segments' extents through UniteExtent. An invalid piece leaves cost, inputs and work as made, so
 * IsValid must be checked before a part is placed.
 */
#include "world/fortress/PlacedPiece.h"

#include "foundation/datatree/Node.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/Material.h"
#include "world/fortress/PieceKind.h"
#include "world/rules/NodeValues.h"

#include <cstring>

// Indexed by MoatShape. ParseShape returns a name's position as the shape, so this order must
// match the enum's values.
const char* const MoatShapeNames[MoatShapeCount] = {"NorthWest",  "NorthSouth", "NorthEast", "SouthWest",
                                                    "SouthNorth", "SouthEast",  "WestNorth", "WestSouth",
                                                    "WestEast",   "EastNorth",  "EastSouth", "EastWest"};

namespace
{
// A missing value or a null node reads as 0. Each constructor's checks then judge that 0 like any
// other value.
i32 Value(const Node* node, u8 index)
{
    return node ? node->GetInteger(index, 0) : 0;
}
} // namespace

// On the first call every bound is replaced whatever it held. For example, (3,5)-(3,9) and then
// (1,7)-(6,7) unite to (1,5)-(6,9).
void UniteExtent(bool& first, u8& minX, u8& minY, u8& maxX, u8& maxY, u8 x0, u8 y0, u8 x1, u8 y1)
{
    if (first || x0 < minX)
        minX = x0;
    if (first || y0 < minY)
        minY = y0;
    if (first || x1 > maxX)
        maxX = x1;
    if (first || y1 > maxY)
        maxY = y1;
    first = false;
}

PlacedPiece::PlacedPiece(PieceKind* kind) : kind(kind) {}

PlacedPiece::~PlacedPiece() = default;

bool PlacedPiece::GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const
{
    // Towers use this single-cell extent at (x, y). Gates take the wall's extent through
    // WallPiece.
    minX = maxX = x;
    minY = maxY = y;
    return true;
}

u32 PlacedPiece::ParseOrientation(const char* keyword)
{
    static const char* const keywords[] = {"stNorth", "stSouth",      "stWest",
                                           "stEast",  "stHorizontal", "stVertical"};
    if (!keyword)
        return None;
    // Returns the position plus one, so "stNorth" gives North = 1 and "stVertical" gives Vertical
    // = 6. An unknown keyword falls through to None.
    for (u32 i = 0; i < 6; ++i)
        if (std::strcmp(keyword, keywords[i]) == 0)
            return i + 1;
    return None;
}

void PlacedPiece::ScaleEntryCost(i16 factor)
{
    // The multiplication works on the piece's own stock, not on the entry. Without a kind or an
    // entry the stock stays unmade.
    if (MaterialEntry* entry = kind ? kind->GetEntry() : nullptr)
    {
        cost = entry->GetCost();
        cost.Multiply(factor);
    }
}

void PlacedPiece::ScaleEntryInputs(i16 factor)
{
    if (MaterialEntry* entry = kind ? kind->GetEntry() : nullptr)
    {
        inputs = entry->GetInputs();
        inputs.Multiply(factor);
    }
}

CourtPiece::CourtPiece(PieceKind* kind, const Node* node) : PlacedPiece(kind)
{
    // Values by index: left, top, width, depth.
    i32 left = Value(node, 0);
    i32 top = Value(node, 1);
    i32 width = Value(node, 2);
    i32 depth = Value(node, 3);
    // The sizes are bounded before they are added, so that a huge one cannot overflow the sum.
    valid = width >= 1 && depth >= 1 && OnField(width - 1) && OnField(depth - 1) && OnField(left) &&
            OnField(top) && OnField(left + width - 1) && OnField(top + depth - 1);
    if (!valid)
        return;
    x = static_cast<u8>(left);
    y = static_cast<u8>(top);
    area.Set(static_cast<i16>(left), static_cast<i16>(top), static_cast<i16>(width), static_cast<i16>(depth));
    // Cost scales by the cell count. A 3 by 4 court at (10, 20) costs 12 times the entry cost and
    // covers (10, 20) to (12, 23).
    ScaleEntryCost(static_cast<i16>(area.Area()));
}

FortressPart* CourtPiece::PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena)
{
    return parts.Emplace<CourtPart>(this, arena);
}

u32 CourtPiece::CountObjects() const
{
    // Multiplied in 32 bits, so a 243 by 243 court (59049 cells) fits. A product that is not
    // positive counts as 0.
    i32 cells = static_cast<i32>(area.Width()) * area.Height();
    return cells > 0 ? static_cast<u32>(cells) : 0;
}

bool CourtPiece::GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const
{
    minX = static_cast<u8>(area.Left());
    minY = static_cast<u8>(area.Top());
    // The last covered cell is left + width - 1, the same sum the constructor checked against the
    // field.
    maxX = static_cast<u8>(area.Left() + area.Width() - 1);
    maxY = static_cast<u8>(area.Top() + area.Height() - 1);
    return true;
}

TowerPiece::TowerPiece(PieceKind* kind, const Node* node) : PlacedPiece(kind)
{
    i32 cellX = Value(node, 0);
    i32 cellY = Value(node, 1);
    i32 levels = Value(node, 2);
    // The height may be 0. It only has to fit in a byte.
    valid = OnField(cellX) && OnField(cellY) && levels >= 0 && levels <= 255;
    if (!valid)
        return;
    x = static_cast<u8>(cellX);
    y = static_cast<u8>(cellY);
    height = static_cast<u8>(levels);
    // Inputs and work both scale by the height, so a tower of height 0 gets zero inputs and no
    // work.
    ScaleEntryInputs(height);
    work = height;
}

FortressPart* TowerPiece::PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena)
{
    return parts.Emplace<TowerPart>(this, arena);
}

WallPiece::WallPiece(PieceKind* kind, const Node* node) : PlacedPiece(kind)
{
    i32 cellX = Value(node, 0);
    i32 cellY = Value(node, 1);
    i32 cells = Value(node, 2);
    i32 levels = Value(node, 3);
    // The orientation is the node's text value 4. A null node or an unknown keyword gives None and
    // a step of (0, 0).
    orientation = ParseOrientation(node ? node->GetText(4) : nullptr);
    x = static_cast<u8>(cellX);
    y = static_cast<u8>(cellY);
    length = static_cast<u8>(cells);
    u8 dx = 0;
    u8 dy = 0;
    // The step is needed before the check, because the far end is the start plus step × (cells -
    // 1). For example, stEast at (5, 7) with 4 cells has step (0, 1) and ends at (5, 10).
    GetStep(dx, dy);
    valid = cells >= 1 && cells <= 255 && levels >= 0 && levels <= 255 && OnField(cellX) && OnField(cellY) &&
            OnField(cellX + dx * (cells - 1)) && OnField(cellY + dy * (cells - 1));
    if (!valid)
        return;
    height = static_cast<u8>(levels);
    // Work is length × height, so 4 cells of 3 levels give 12, and inputs scale by it.
    work = static_cast<u16>(length * height);
    ScaleEntryInputs(static_cast<i16>(work));
}

void WallPiece::GetStep(u8& dx, u8& dy) const
{
    dx = (orientation == North || orientation == South || orientation == Horizontal) ? 1 : 0;
    dy = (orientation == West || orientation == East || orientation == Vertical) ? 1 : 0;
}

FortressPart* WallPiece::PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena)
{
    return parts.Emplace<WallPart>(this, arena);
}

bool WallPiece::GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const
{
    u8 dx = 0;
    u8 dy = 0;
    GetStep(dx, dy);
    minX = x;
    minY = y;
    // This uses the same step and formula as the constructor's check, so a valid wall's extent
    // lies on the field.
    maxX = static_cast<u8>(x + dx * (length - 1));
    maxY = static_cast<u8>(y + dy * (length - 1));
    return true;
}

FortressPart* GatePiece::PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena)
{
    return parts.Emplace<GatePart>(this, arena);
}

MoatSegment::~MoatSegment() = default;

void MoatSegment::GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const
{
    // Corner shapes stay on their one cell. Only runs stretch by their length, either south or
    // east.
    minX = maxX = x;
    minY = maxY = y;
    if (RunsSouth())
        maxY = static_cast<u8>(y + length - 1);
    if (RunsEast())
        maxX = static_cast<u8>(x + length - 1);
}

MoatBridgeSite::~MoatBridgeSite() = default;

MoatPiece::MoatPiece(PieceKind* kind, const Node* node) : PlacedPiece(kind)
{
    // Starts from 0, not the default 1, because it collects the cells of the segments that are
    // kept.
    length = 0;
    u16 childCount = node ? node->ChildCount() : 0;
    for (u16 i = 0; i < childCount; ++i)
    {
        const Node* child = node->Child(i);
        i32 cellX = Value(child, 0);
        i32 cellY = Value(child, 1);
        // Children off the field are dropped before their type is looked at, bridge sites
        // included.
        if (!OnField(cellX) || !OnField(cellY))
            continue;
        if (child->IsType("Bridge"))
        {
            MoatBridgeSite* site = new MoatBridgeSite(static_cast<u8>(cellX), static_cast<u8>(cellY));
            bridges.Adopt(site);
            continue;
        }
        i32 shape = ParseShape(child->GetName());
        // A segment's length defaults to 1 when the child leaves it out.
        i32 cells = child->GetInteger(2, 1);
        if (shape < 0 || cells < 1 || cells > 255)
            continue;
        MoatSegment* segment = new MoatSegment(static_cast<u8>(cellX), static_cast<u8>(cellY),
                                               static_cast<u8>(cells), static_cast<u32>(shape));
        // A run's far cell must also be on the field. For example, WestEast at x 240 with 5 cells
        // would end at 244 and is dropped.
        bool fits = (!segment->RunsEast() || OnField(cellX + cells - 1)) &&
                    (!segment->RunsSouth() || OnField(cellY + cells - 1));
        if (!fits)
        {
            delete segment;
            continue;
        }
        // A segment the list does not adopt is skipped and adds nothing to the length.
        if (!segments.Adopt(segment))
            continue;
        length = static_cast<u8>(length + segment->GetLength());
    }
    // Bridge sites alone do not make a valid moat.
    valid = segments.Count() > 0;
    if (!valid)
        return;
    // The position comes from the moat node's own values, not from its segments.
    x = static_cast<u8>(Value(node, 0));
    y = static_cast<u8>(Value(node, 1));
    // Work, cost and inputs all scale by the summed segment length.
    work = length;
    ScaleEntryCost(length);
    ScaleEntryInputs(length);
}

FortressPart* MoatPiece::PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena)
{
    return parts.Emplace<MoatPart>(this, arena);
}

u32 MoatPiece::CountObjects() const
{
    u32 cells = 0;
    // Summed in 32 bits over the kept segments.
    for (MoatSegment* segment : segments)
        cells += segment->GetLength();
    return cells;
}

bool MoatPiece::GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const
{
    // The bounds stay 0 and the result is false when there are no segments.
    minX = minY = maxX = maxY = 0;
    bool first = true;
    for (MoatSegment* segment : segments)
    {
        u8 x0 = 0;
        u8 y0 = 0;
        u8 x1 = 0;
        u8 y1 = 0;
        segment->GetExtent(x0, y0, x1, y1);
        UniteExtent(first, minX, minY, maxX, maxY, x0, y0, x1, y1);
    }
    return !first;
}

bool MoatPiece::HasBridgeAt(u8 cellX, u8 cellY) const
{
    // A linear search of the sites, where the first site on the cell answers.
    for (MoatBridgeSite* site : bridges)
        if (site->GetX() == cellX && site->GetY() == cellY)
            return true;
    return false;
}

i32 MoatPiece::ParseShape(const char* keyword)
{
    if (!keyword)
        return -1;
    // The index found is the MoatShape value. Anything unmatched returns -1, which the moat
    // constructor skips.
    for (u32 i = 0; i < MoatShapeCount; ++i)
        if (std::strcmp(keyword, MoatShapeNames[i]) == 0)
            return static_cast<i32>(i);
    return -1;
}
