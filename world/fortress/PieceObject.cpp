/*
 * Keeps each fortress cell's build state. The constructor copies strength and defence from the
 * kind's material entry, and heights are measured against the placed piece's height, found through
 * the part. IsSettled and Settle go through the virtual GetLevels and RaiseLevel, so for a moat
 * they test and set its water instead.
 */
#include "world/fortress/PieceObject.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/Material.h"
#include "world/fortress/PieceKind.h"
#include "world/fortress/PlacedPiece.h"

static_assert(sizeof(CourtObject) == sizeof(PieceObject) && sizeof(TowerObject) == sizeof(PieceObject) &&
                  sizeof(WallObject) == sizeof(PieceObject) && sizeof(GateObject) == sizeof(PieceObject),
              "a fortress makes room for the objects of every part but the moat at one size");

PieceObject::PieceObject(FortressPart* part, PieceKind* kind) : part(part), kind(kind)
{
    MaterialEntry* entry = kind ? kind->GetEntry() : nullptr;
    if (entry)
    {
        strength = entry->GetStrength();
        defence = entry->GetDefence();
    }
}

PieceObject::~PieceObject() = default;

PlacedPiece* PieceObject::GetPlacedPiece() const
{
    return part ? part->GetPiece() : nullptr;
}

u8 PieceObject::FullHeight() const
{
    PlacedPiece* piece = GetPlacedPiece();
    return piece ? piece->GetHeight() : 0;
}

void PieceObject::Load(InStream& stream)
{
    height = stream.ReadU8();
    damage = stream.ReadU8();
    // Without a placed piece the full height is 0, so any loaded height drops to 0.
    if (height > FullHeight())
        height = FullHeight();
}

void PieceObject::Save(OutStream& stream) const
{
    stream.WriteRun(StoredSize, [this](u8* at) { return Store(at); });
}

void PieceObject::GetLevels(u16& current, u16& full) const
{
    current = height;
    full = FullHeight();
}

void PieceObject::RaiseLevel()
{
    if (!IsSettled())
        ++height;
}

bool PieceObject::IsSettled() const
{
    u16 current = 0;
    u16 full = 0;
    GetLevels(current, full);
    // A height above the full one counts as unsettled, just like one below it.
    return current == full;
}

void PieceObject::Settle()
{
    // A height is a byte, so 256 raises reach any full height; the bound keeps a height above the
    // full one (which RaiseLevel never lowers) from looping, and the assignment then settles it.
    for (u16 i = 0; i < 256 && !IsSettled(); ++i)
        RaiseLevel();
    height = FullHeight();
}

void PieceObject::Reset()
{
    damage = 0;
}

MoatObject::MoatObject(FortressPart* part, PieceKind* kind, u32 joint, u8 bridge)
    : PieceObject(part, kind), joint(joint), bridge(bridge)
{
}

void MoatObject::Load(InStream& stream)
{
    PieceObject::Load(stream);
    // Any nonzero byte reads as filled, which keeps filled at 0 or 1.
    filled = stream.ReadU8() ? 1 : 0;
}

void MoatObject::Save(OutStream& stream) const
{
    // Store is not virtual, so the moat needs its own Save for the lambda to write the three-byte
    // form with the filled flag; the base Save would write only two bytes.
    stream.WriteRun(StoredSize, [this](u8* at) { return Store(at); });
}

void MoatObject::GetLevels(u16& current, u16& full) const
{
    current = filled;
    full = 1;
}

void MoatObject::RaiseLevel()
{
    filled = 1;
}
