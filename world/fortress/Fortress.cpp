#include "world/fortress/Fortress.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/KeyText.h"
#include "foundation/text/String.h"
#include "world/economy/Quantity.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Material.h"
#include "world/fortress/PlacedPiece.h"
#include "world/rules/World.h"

#include <cstdlib>

namespace
{
Stock EntryInputs(const FortressPart* part)
{
    MaterialEntry* entry = part->GetEntry();
    return entry ? entry->GetInputs() : Stock();
}

Stock EntryScrap(const FortressPart* part)
{
    MaterialEntry* entry = part->GetEntry();
    return entry ? entry->GetScrap() : Stock();
}

u16 CurrentLevels(const FortressPart* part)
{
    u16 current = 0;
    u16 full = 0;
    part->GetLevels(current, full);
    return current;
}
} // namespace

Fortress::Fortress(Blueprint* blueprint, bool withMoat, bool complete)
    : Persistent("Fortress"), blueprint(blueprint)
{
    BuildParts(withMoat);
    if (complete)
        for (FortressPart* part : parts)
            part->Complete();
}

Fortress::Fortress(u32 id, LoadTag tag) : Persistent(id, tag) {}

Fortress::~Fortress() = default;

void Fortress::BuildParts(bool withMoat)
{
    parts.Clear();
    arena.Clear();
    moatPart = MakeParts(arena, parts, withMoat);
}

FortressPart* Fortress::MakeParts(EntryArena& room, EntryBlock<FortressPart>& made, bool withMoat) const
{
    if (!blueprint)
        return nullptr;
    MoatPiece* moat = withMoat ? blueprint->GetMoat() : nullptr;
    u32 count = u32(blueprint->GetPieces().Count()) + (moat ? 1 : 0);
    if (count == 0 || count > 0xFFFF)
        return nullptr;
    // The room of the parts, then of each part's objects in the order the parts take it. The
    // moat's cells are larger objects than the others' (which the part classes keep to one size).
    u64 bytes = EntryArena::Room<FortressPart>(count);
    for (PlacedPiece* piece : blueprint->GetPieces())
        bytes += EntryArena::Room<PieceObject>(piece->CountObjects());
    if (moat)
        bytes += EntryArena::Room<MoatObject>(moat->CountObjects());
    // A refused arena leaves each block to take its own room from the heap.
    (void)room.Reset(bytes);
    if (!made.Reset(u16(count), &room))
        return nullptr;
    for (PlacedPiece* piece : blueprint->GetPieces())
        piece->PlacePart(made, &room);
    return moat ? moat->PlacePart(made, &room) : nullptr;
}

bool Fortress::AddMoat()
{
    MoatPiece* moat = blueprint ? blueprint->GetMoat() : nullptr;
    if (!moat || moatPart)
        return false;
    // The parts and their objects share one block, so the moat's part means making them all
    // again, beside the old ones until every part has all its objects.
    EntryArena room;
    EntryBlock<FortressPart> made;
    FortressPart* dug = MakeParts(room, made, true);
    if (!dug || made.Count() != parts.Count() + 1 || dug->GetObjects().Count() != moat->CountObjects())
        return false;
    for (u16 i = 0; i < parts.Count(); i++)
        if (made.At(i)->GetObjects().Count() != parts.At(i)->GetObjects().Count())
            return false;
    // Every object takes over its height and damage.
    for (u16 i = 0; i < parts.Count(); i++)
    {
        const EntryBlock<PieceObject>& from = parts.At(i)->GetObjects();
        const EntryBlock<PieceObject>& to = made.At(i)->GetObjects();
        for (u16 j = 0; j < from.Count(); j++)
        {
            to.At(j)->SetHeight(from.At(j)->GetHeight());
            to.At(j)->SetDamage(from.At(j)->GetDamage());
        }
    }
    // The old parts go with the locals, before the room that holds them.
    parts.Swap(made);
    arena.Swap(room);
    moatPart = dug;
    return true;
}

void Fortress::Load(InStream& stream)
{
    KeyText blueprintId(stream);
    u8 moatFlag = stream.ReadU8();
    if (stream.ReadFailed())
        return;
    World* world = World::Current();
    blueprint = world ? world->FindBlueprint(blueprintId.CStr()) : nullptr;
    if (!blueprint || (moatFlag && !blueprint->GetMoat()))
    {
        stream.MarkReadFailed();
        return;
    }
    BuildParts(moatFlag != 0);
    supplied = stream.ReadU8();
    priority = stream.ReadU8();
    // A stock of other rules is refused by the stock itself, which keeps the stream in step.
    (void)stock.Load(stream);
    for (FortressPart* part : parts)
        part->Load(stream);
}

void Fortress::Save(OutStream& stream) const
{
    // The whole fortress in one run, measured first.
    const char* id = blueprint ? blueprint->GetId() : nullptr;
    u32 idLength = StoredTextLength(id);
    u64 size = StoredTextSize(id, idLength) + 3 + stock.StoredSize();
    for (const FortressPart* part : parts)
        size += part->StoredSize();
    // No stream holds more than 4 GB; a fortress that large cannot be written at all.
    if (size > 0xFFFFFFFFu)
    {
        stream.MarkWriteFailed();
        return;
    }
    stream.WriteRun(
        static_cast<u32>(size),
        [&](u8* at)
        {
            at = StoreU8(StoreU8(StoreU8(StoreText(at, id, idLength), moatPart ? 1 : 0), supplied), priority);
            at = stock.Store(at);
            for (const FortressPart* part : parts)
                at = part->Store(at);
            return at;
        });
}

void Fortress::ResetOptions()
{
    supplied = 1;
    priority = 0;
}

u8 Fortress::GetIntegrity() const
{
    i32 current = 0;
    i32 full = 0;
    for (FortressPart* part : parts)
    {
        if (part == moatPart)
            continue;
        u16 partCurrent = 0;
        u16 partFull = 0;
        part->GetLevels(partCurrent, partFull);
        current = static_cast<i16>(current + partCurrent);
        full = static_cast<i16>(full + partFull);
    }
    if (full <= 0)
        return 100;
    return static_cast<u8>(100 * current / full);
}

u8 Fortress::GetIconState() const
{
    u8 integrity = GetIntegrity();
    if (integrity >= 80)
        return 2;
    return integrity < 20 ? 0 : 1;
}

Icon* Fortress::GetIcon() const
{
    if (!blueprint)
        return nullptr;
    switch (GetIconState())
    {
    case 0:
        return blueprint->GetFoundationIcon();
    case 1:
        return blueprint->GetPartialIcon();
    default:
        return blueprint->GetCompleteIcon();
    }
}

bool Fortress::GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const
{
    minX = minY = maxX = maxY = 0;
    if (!blueprint)
        return false;
    bool placed = blueprint->GetBounds(minX, minY, maxX, maxY);
    if (!moatPart)
        return placed;
    // The moat's extent, widened to take in any piece that lies outside it, so that every piece is
    // centred on the battle field with the moat. A moat around its fortress is its extent alone.
    u8 moatMinX = 0;
    u8 moatMinY = 0;
    u8 moatMaxX = 0;
    u8 moatMaxY = 0;
    if (!blueprint->GetMoat()->GetExtent(moatMinX, moatMinY, moatMaxX, moatMaxY))
        return placed;
    bool first = !placed;
    UniteExtent(first, minX, minY, maxX, maxY, moatMinX, moatMinY, moatMaxX, moatMaxY);
    return true;
}

Stock Fortress::GetRequiredStock() const
{
    Stock total;
    for (FortressPart* part : parts)
    {
        Stock needed = part->GetPiece()->GetInputs();
        needed.Subtract(EntryInputs(part).Scaled(static_cast<i16>(CurrentLevels(part))));
        total.Add(needed);
    }
    return total;
}

Stock Fortress::GetMissingStock() const
{
    Stock missing = GetRequiredStock();
    missing.Subtract(stock);
    return missing;
}

namespace
{
// Whether the list holds the reference's supplies at the same indexes, so that pairing by index is
// what the Stock operations' pairing by supply gives. Past the list's end its quantities read 0.
bool SameSupplies(const StockList& list, const StockList& reference)
{
    if (list.Count() > reference.Count())
        return false;
    for (u16 i = 0; i < list.Count(); i++)
        if (list.At(i)->GetSupply() != reference.At(i)->GetSupply())
            return false;
    return true;
}
} // namespace

bool Fortress::GetRequired(u16* required, u16 count) const
{
    for (FortressPart* part : parts)
    {
        MaterialEntry* entry = part->GetEntry();
        if (!SameSupplies(part->GetPiece()->GetInputs(), stock) ||
            (entry && !SameSupplies(entry->GetInputs(), stock)))
            return false;
    }
    for (u16 i = 0; i < count; i++)
        required[i] = 0;
    for (FortressPart* part : parts)
    {
        const Stock& inputs = part->GetPiece()->GetInputs();
        MaterialEntry* entry = part->GetEntry();
        // The level count as the Stock scaling takes it, a signed 16-bit factor.
        i16 levels = static_cast<i16>(CurrentLevels(part));
        for (u16 i = 0; i < count && i < stock.Count(); i++)
        {
            u16 used = entry ? MultiplyQuantity(entry->GetInputs().Get(i), levels) : 0;
            required[i] = AddQuantity(required[i], SubtractQuantity(inputs.Get(i), used));
        }
    }
    return true;
}

void Fortress::GetMissing(u16* missing, u16 count) const
{
    if (!GetRequired(missing, count))
    {
        Stock slow = GetMissingStock();
        for (u16 i = 0; i < count; i++)
            missing[i] = slow.Get(i);
        return;
    }
    for (u16 i = 0; i < count; i++)
        missing[i] = SubtractQuantity(missing[i], stock.Get(i));
}

Stock Fortress::GetSalvageStock() const
{
    Stock total;
    for (FortressPart* part : parts)
        total.Add(EntryScrap(part).Scaled(static_cast<i16>(CurrentLevels(part))));
    return total;
}

bool Fortress::CanPay(const FortressPart* part) const
{
    return stock.Covers(EntryInputs(part));
}

void Fortress::Repair(u16 levels)
{
    while (levels > 0)
    {
        PointerList work;
        for (FortressPart* part : parts)
            if (!part->IsComplete() && CanPay(part))
                work.Append(part);
        if (work.Count() == 0)
            return;

        // Lowest integrity first; an insertion sort keeps equal integrities in list order.
        for (u16 i = 1; i < work.Count(); ++i)
            for (u16 j = i; j > 0 && static_cast<FortressPart*>(work.At(j))->GetIntegrity() <
                                         static_cast<FortressPart*>(work.At(j - 1))->GetIntegrity();
                 --j)
                work.Move(j, j - 1);

        u32 current = 0;
        u32 full = 0;
        for (u16 i = 0; i < work.Count(); ++i)
        {
            u16 partCurrent = 0;
            u16 partFull = 0;
            static_cast<FortressPart*>(work.At(i))->GetLevels(partCurrent, partFull);
            current += partCurrent;
            full += partFull;
        }
        if (full <= current)
            return;

        u16 raisedThisPass = 0;
        for (u16 i = 0; i < work.Count(); ++i)
        {
            FortressPart* part = static_cast<FortressPart*>(work.At(i));
            u16 partCurrent = 0;
            u16 partFull = 0;
            part->GetLevels(partCurrent, partFull);
            u32 missing = partFull > partCurrent ? partFull - partCurrent : 0;
            u32 share = missing * levels / (full - current);
            if (share == 0)
                share = 1;
            u16 raised = RepairPart(part, static_cast<u16>(share > 0xFFFF ? 0xFFFF : share));
            raisedThisPass = static_cast<u16>(raisedThisPass + raised);
            levels = raised >= levels ? 0 : static_cast<u16>(levels - raised);
            if (levels == 0 || stock.IsEmpty())
                return;
        }
        // Nothing could be raised: another pass would find the same parts.
        if (raisedThisPass == 0)
            return;
    }
}

u16 Fortress::RepairPart(FortressPart* part, u16 share)
{
    if (!CanPay(part))
        return 0;
    Stock inputs = EntryInputs(part);
    u16 raised = 0;
    PointerList open;
    while (share > 0)
    {
        open.Clear();
        for (PieceObject* object : part->GetObjects())
            if (!object->IsSettled())
                open.Append(object);
        u16 count = open.Count();
        if (count == 0)
            break;
        u16 start = static_cast<u16>(std::rand() % count);
        for (u16 i = 0; i < count; ++i)
        {
            static_cast<PieceObject*>(open.At(static_cast<u16>((start + i) % count)))->RaiseLevel();
            ++raised;
            --share;
            stock.Subtract(inputs);
            if (share == 0 || !CanPay(part))
                return raised;
        }
    }
    return raised;
}

void Fortress::PlaceOnField(i16 xOffset, i16 yOffset)
{
    for (FortressPart* part : parts)
        part->Place(xOffset, yOffset);
}

void Fortress::RemoveFromField()
{
    for (FortressPart* part : parts)
        part->Reset();
}

u8 Fortress::CurrentProtection() const
{
    u32 protection = blueprint ? blueprint->GetProtection() : 0;
    return u8(protection * GetIntegrity() / 100);
}
