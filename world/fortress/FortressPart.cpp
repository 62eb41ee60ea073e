/*
 * Builds a fortress's parts. Each part class makes its piece objects in one block in its
 * constructor, and the base class sums their levels, restores and stores them, and lays them out
 * on the battle field. Court, wall and moat parts lay their objects out over a rectangle, along a
 * step or along segments; tower and gate parts keep the base placement. The moat part makes
 * MoatObjects per segment cell, each with a shape and a bridge flag, and loads and stores them at
 * MoatObject's size.
 */
#include "world/fortress/FortressPart.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/fortress/Material.h"
#include "world/fortress/PieceKind.h"
#include "world/fortress/PlacedPiece.h"
#include "world/military/UnitType.h"

// Each part must fit one equal slot of the fortress's block, so adding a member to any part class
// stops the build here.
static_assert(sizeof(CourtPart) == sizeof(FortressPart) && sizeof(TowerPart) == sizeof(FortressPart) &&
                  sizeof(WallPart) == sizeof(FortressPart) && sizeof(GatePart) == sizeof(FortressPart) &&
                  sizeof(MoatPart) == sizeof(FortressPart),
              "a fortress's parts share one block of equal slots");

FortressPart::FortressPart(PlacedPiece* piece) : piece(piece) {}

FortressPart::~FortressPart() = default;

PieceKind* FortressPart::KindOfPiece() const
{
    return piece ? piece->GetKind() : nullptr;
}

u32 FortressPart::CountObjectsOfPiece() const
{
    return piece ? piece->CountObjects() : 0;
}

template <class Object> void FortressPart::LoadObjects(InStream& stream)
{
    u32 available = 0;
    const u8* at = stream.BytesInMemory(available);
    u32 size = u32(objects.Count()) * Object::StoredSize;
    // The one-pass path is taken only when the whole run, count times the class's stored size,
    // lies in memory; otherwise each object reads itself through Load.
    if (!at || available < size)
    {
        for (PieceObject* object : objects)
            object->Load(stream);
        return;
    }
    // Restored objects get the piece's full height, or 0 without a piece.
    u8 fullHeight = piece ? piece->GetHeight() : 0;
    for (PieceObject* object : objects)
        at = static_cast<Object*>(object)->Restore(at, fullHeight);
    // The restores read the buffer directly, so the stream is moved past the same bytes afterwards
    // to stay in step.
    stream.Skip(size);
}

void FortressPart::Load(InStream& stream)
{
    LoadObjects<PieceObject>(stream);
}

void FortressPart::Save(OutStream& stream) const
{
    stream.WriteRun(StoredSize(), [this](u8* at) { return Store(at); });
}

u32 FortressPart::StoredSize() const
{
    return objects.Count() * PieceObject::StoredSize;
}

u8* FortressPart::Store(u8* at) const
{
    return StoreObjects<PieceObject>(at);
}

void FortressPart::PlaceInLine(i32 cellX, i32 cellY, u8 dx, u8 dy)
{
    for (PieceObject* object : objects)
    {
        object->SetCell(static_cast<u8>(cellX), static_cast<u8>(cellY));
        cellX += dx;
        cellY += dy;
    }
}

void FortressPart::Place(i16 xOffset, i16 yOffset)
{
    // With no step every object gets the piece's one cell: for a piece at (3, 4) and offsets (10,
    // -2) each object lands on (13, 2).
    PlaceInLine(xOffset + piece->GetX(), yOffset + piece->GetY(), 0, 0);
}

bool FortressPart::Accepts(const UnitType* unitType) const
{
    return unitType && unitType->HasEmplacement(GetEntry());
}

void FortressPart::GetLevels(u16& current, u16& full) const
{
    current = 0;
    full = 0;
    for (PieceObject* object : objects)
    {
        u16 objectCurrent = 0;
        u16 objectFull = 0;
        object->GetLevels(objectCurrent, objectFull);
        // The sums are kept in 16 bits and wrap past 65535.
        current = static_cast<u16>(current + objectCurrent);
        full = static_cast<u16>(full + objectFull);
    }
}

u8 FortressPart::GetIntegrity() const
{
    u16 current = 0;
    u16 full = 0;
    GetLevels(current, full);
    if (full == 0)
        return 100;
    // Worked in unsigned 32 bits, so 100 times any u16 fits; 7 of 10 levels gives 70, and 199 of
    // 200 truncates to 99.
    return static_cast<u8>(100u * current / full);
}

bool FortressPart::IsComplete() const
{
    for (PieceObject* object : objects)
        if (!object->IsSettled())
            return false;
    return true;
}

void FortressPart::Complete()
{
    for (PieceObject* object : objects)
        object->Settle();
}

void FortressPart::Reset()
{
    for (PieceObject* object : objects)
        object->Reset();
}

MaterialEntry* FortressPart::GetEntry() const
{
    PieceKind* kind = piece ? piece->GetKind() : nullptr;
    return kind ? kind->GetEntry() : nullptr;
}

CourtPart::CourtPart(CourtPiece* piece, EntryArena* arena) : FortressPart(piece)
{
    MakeObjects<CourtObject>(arena);
}

void CourtPart::Place(i16 xOffset, i16 yOffset)
{
    const Rect& area = static_cast<CourtPiece*>(piece)->GetArea();
    u16 index = 0;
    // Column by column: a court 2 wide and 3 high gives objects 0-2 to the first column top to
    // bottom and 3-5 to the second.
    for (i32 column = 0; column < area.Width(); ++column)
        for (i32 row = 0; row < area.Height(); ++row)
        {
            PieceObject* object = objects.At(index++);
            if (object)
                object->SetCell(static_cast<u8>(xOffset + area.Left() + column),
                                static_cast<u8>(yOffset + area.Top() + row));
        }
}

bool CourtPart::Accepts(const UnitType*) const
{
    return true;
}

TowerPart::TowerPart(TowerPiece* piece, EntryArena* arena) : FortressPart(piece)
{
    MakeObjects<TowerObject>(arena);
}

WallPart::WallPart(WallPiece* piece, EntryArena* arena) : FortressPart(piece)
{
    MakeObjects<WallObject>(arena);
}

void WallPart::Place(i16 xOffset, i16 yOffset)
{
    u8 dx = 0;
    u8 dy = 0;
    // The wall piece gives the per-cell step, so its objects run from the piece's cell in that
    // direction.
    static_cast<WallPiece*>(piece)->GetStep(dx, dy);
    PlaceInLine(xOffset + piece->GetX(), yOffset + piece->GetY(), dx, dy);
}

GatePart::GatePart(GatePiece* piece, EntryArena* arena) : FortressPart(piece)
{
    MakeObjects<GateObject>(arena);
}

MoatPart::MoatPart(MoatPiece* piece, EntryArena* arena) : FortressPart(piece)
{
    if (!MakeRoom<MoatObject>(arena))
        return;
    for (MoatSegment* segment : piece->GetSegments())
    {
        u8 dx = segment->RunsEast() ? 1 : 0;
        u8 dy = segment->RunsSouth() ? 1 : 0;
        // A segment that runs neither east nor south puts all its cells at its start and never
        // carries a bridge.
        bool straight = dx || dy;
        for (u16 i = 0; i < segment->GetLength(); ++i)
        {
            // A segment at (5, 2) running east with length 3 gives cells (5, 2), (6, 2) and (7,
            // 2), each checked for a bridge site.
            u8 cellX = static_cast<u8>(segment->GetX() + dx * i);
            u8 cellY = static_cast<u8>(segment->GetY() + dy * i);
            u8 bridge = straight && piece->HasBridgeAt(cellX, cellY) ? 1 : 0;
            objects.Emplace<MoatObject>(this, piece->GetKind(), segment->GetShape(), bridge);
        }
    }
}

void MoatPart::Load(InStream& stream)
{
    LoadObjects<MoatObject>(stream);
}

u32 MoatPart::StoredSize() const
{
    return objects.Count() * MoatObject::StoredSize;
}

u8* MoatPart::Store(u8* at) const
{
    return StoreObjects<MoatObject>(at);
}

void MoatPart::Place(i16 xOffset, i16 yOffset)
{
    u16 index = 0;
    // Walks the segments in the constructor's order and step, so each object index meets the cell
    // it was made for.
    for (MoatSegment* segment : static_cast<MoatPiece*>(piece)->GetSegments())
    {
        i32 dx = segment->RunsEast() ? 1 : 0;
        i32 dy = segment->RunsSouth() ? 1 : 0;
        i32 cellX = xOffset + segment->GetX();
        i32 cellY = yOffset + segment->GetY();
        for (u16 i = 0; i < segment->GetLength(); ++i)
        {
            PieceObject* object = objects.At(index++);
            if (object)
                object->SetCell(static_cast<u8>(cellX), static_cast<u8>(cellY));
            cellX += dx;
            cellY += dy;
        }
    }
}
