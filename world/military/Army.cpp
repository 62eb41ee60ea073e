/*
 * Keeps one count per unit type in a block of entries built from the current World's unit types,
 * and does the arithmetic, sums and prices the game needs on them. Copies reuse the existing
 * entries when both armies list the same types in the same order, and otherwise rebuild the block
 * from the other army. Operations on two armies pair entries through Match, first by position and
 * then by type, so armies of one world combine in a single pass.
 */
#include "world/military/Army.h"

#include "foundation/datatree/Node.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/economy/EntryStorage.h"
#include "world/economy/Quantity.h"
#include "world/economy/Stock.h"
#include "world/military/UnitType.h"
#include "world/rules/NodeValues.h"
#include "world/rules/World.h"

#include <cstdlib>

ArmyEntry::~ArmyEntry() = default;

void ArmyEntry::Load(InStream& stream)
{
    count = stream.ReadU16();
}

void ArmyEntry::Save(OutStream& stream) const
{
    stream.WriteU16(count);
}

// Without a current World, or when the block cannot be had, the army has no entries and every Get
// answers 0.
Army::Army(EntryArena* arena)
{
    World* world = World::Current();
    if (!world)
        return;
    // One block holds every entry; when the heap refuses it the army has none.
    if (entries.Reset(world->GetUnitTypes().Count(), arena))
        for (UnitType* unitType : world->GetUnitTypes())
            entries.Emplace(unitType, u16(0));
}

Army::Army(const Army& other)
{
    CopyFrom(other);
}

Army& Army::operator=(const Army& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

Army::~Army() = default;

// Types are compared position by position; one missing entry or one differing type sends the copy
// down the rebuilding path, which takes the other army's types and counts and uses no arena.
void Army::CopyFrom(const Army& other)
{
    if (this == &other)
        return;
    // Armies of one world hold the same entries; only the counts need copying then.
    bool sameTypes = entries.Count() == other.entries.Count();
    for (u16 i = 0; sameTypes && i < entries.Count(); i++)
        sameTypes = entries.At(i) && other.entries.At(i) &&
                    entries.At(i)->GetUnitType() == other.entries.At(i)->GetUnitType();
    if (sameTypes)
    {
        for (u16 i = 0; i < entries.Count(); i++)
            entries.At(i)->SetCount(other.entries.At(i)->GetCount());
        return;
    }
    if (!entries.Reset(other.entries.Count()))
        return;
    for (ArmyEntry* entry : other.entries)
        entries.Emplace(entry->GetUnitType(), entry->GetCount());
}

bool Army::Load(InStream& stream)
{
    return LoadCountedEntries(stream, *this);
}

void Army::Save(OutStream& stream) const
{
    // Each count is what the entry's Save writes.
    SaveCountedEntries(stream, entries, [](const ArmyEntry* entry) { return entry->GetCount(); });
}

u16 Army::Get(u16 index) const
{
    ArmyEntry* entry = At(index);
    return entry ? entry->GetCount() : 0;
}

void Army::Set(u16 index, u16 count)
{
    if (ArmyEntry* entry = At(index))
        entry->SetCount(count);
}

void Army::Clear()
{
    for (ArmyEntry* entry : entries)
        entry->SetCount(0);
}

// Assigning a fresh Army() goes through CopyFrom, whose rebuilding path gives this army the
// world's unit types; the Clear that follows then zeroes them.
void Army::ClearToWorld()
{
    World* world = World::Current();
    if (world && entries.Count() != world->GetUnitTypes().Count())
        *this = Army();
    Clear();
}

bool Army::IsEmpty() const
{
    for (ArmyEntry* entry : entries)
        if (entry->GetCount() != 0)
            return false;
    return true;
}

u16 Army::TotalCount() const
{
    u16 total = 0;
    for (ArmyEntry* entry : entries)
        total = AddQuantity(total, entry->GetCount());
    return total;
}

ArmyEntry* Army::Find(const UnitType* unitType) const
{
    for (ArmyEntry* entry : entries)
        if (entry->GetUnitType() == unitType)
            return entry;
    return nullptr;
}

ArmyEntry* Army::FindByName(const char* id) const
{
    for (ArmyEntry* entry : entries)
        if (entry->GetUnitType()->HasId(id))
            return entry;
    return nullptr;
}

// Position first, since armies of one world line up; the walk by type serves armies laid out
// differently. When neither finds the type, the callers skip that entry.
ArmyEntry* Army::Match(const ArmyEntry* entry, u16 index) const
{
    ArmyEntry* same = At(index);
    if (same && same->GetUnitType() == entry->GetUnitType())
        return same;
    return Find(entry->GetUnitType());
}

// Each child's first value, 0 when absent, becomes a count through ToCount; when two children name
// the same type, the later one wins.
void Army::ReadNode(const Node* node)
{
    if (!node)
        return;
    for (u16 i = 0; i < node->ChildCount(); i++)
    {
        const Node* child = node->Child(i);
        if (ArmyEntry* entry = FindByName(child->GetName()))
            entry->SetCount(ToCount(child->GetInteger(0, 0)));
    }
}

// Only types the other army holds are set; counts of types it lacks stay as they were.
void Army::Assign(const Army& other)
{
    for (u16 i = 0; i < other.Count(); i++)
        if (ArmyEntry* entry = Match(other.At(i), i))
            entry->SetCount(other.Get(i));
}

void Army::Add(const Army& other)
{
    for (u16 i = 0; i < other.Count(); i++)
        if (ArmyEntry* entry = Match(other.At(i), i))
            entry->SetCount(AddQuantity(entry->GetCount(), other.Get(i)));
}

void Army::Subtract(const Army& other)
{
    for (u16 i = 0; i < other.Count(); i++)
        if (ArmyEntry* entry = Match(other.At(i), i))
            entry->SetCount(SubtractQuantity(entry->GetCount(), other.Get(i)));
}

// Integer division: 7 troops divided by 2 leave 3.
void Army::Divide(u16 divisor)
{
    if (divisor == 0)
        return;
    for (ArmyEntry* entry : entries)
        entry->SetCount(u16(entry->GetCount() / divisor));
}

// The product is formed in 32 bits before dividing: 50 troops at 150 percent give 75.
void Army::ScalePercent(u8 percent)
{
    for (ArmyEntry* entry : entries)
        entry->SetCount(SaturateQuantity(u32(entry->GetCount()) * percent / 100));
}

Army Army::Multiplied(i16 factor) const
{
    Army result(*this);
    for (ArmyEntry* entry : result.entries)
        entry->SetCount(MultiplyQuantity(entry->GetCount(), factor));
    return result;
}

Army Army::Divided(u16 divisor) const
{
    Army result(*this);
    result.Divide(divisor);
    return result;
}

// The range is count times percent over 100, and the offset is drawn from 0..range minus half the
// range: 40 troops at 25 percent give range 10 and an offset from -5 to 5. A range of 0, as for 3
// troops at 10 percent, leaves the count exact.
void Army::Spread(u8 percent)
{
    if (percent == 0)
        return;
    for (ArmyEntry* entry : entries)
    {
        i32 count = entry->GetCount();
        i32 range = count * percent / 100;
        if (range == 0)
            continue;
        i32 delta = std::rand() % (range + 1) - range / 2;
        entry->SetCount(SaturateQuantity(count + delta));
    }
}

// Each product is formed in 32 bits and added with saturation: 300 units of strength 250 make
// 75000, so the sum stops at 65535.
template <class Value> u16 Army::SumOf(Value value) const
{
    u16 sum = 0;
    for (ArmyEntry* entry : entries)
        sum = AddQuantity(sum, u32(entry->GetCount()) * value(entry->GetUnitType()));
    return sum;
}

u16 Army::StrengthSum() const
{
    return SumOf([](const UnitType* type) { return type->GetStrength(); });
}

u16 Army::AttackSum() const
{
    return SumOf([](const UnitType* type) { return type->GetAttack(); });
}

u16 Army::DefenseSum() const
{
    return SumOf([](const UnitType* type) { return type->GetDefense(); });
}

template <class Price> Stock Army::PriceSum(Price price) const
{
    Stock sum;
    PriceSum(price, sum);
    return sum;
}

// ClearToWorld comes first, so a reused stock restarts at zero with the world's resources; entries
// without troops add nothing.
template <class Price> void Army::PriceSum(Price price, Stock& sum) const
{
    sum.ClearToWorld();
    for (ArmyEntry* entry : entries)
        if (entry->GetCount() != 0)
            sum.AddMultiple(price(entry->GetUnitType()), entry->GetCount());
}

Stock Army::CostSum() const
{
    return PriceSum([](const UnitType* type) -> const Stock& { return type->GetCost(); });
}

Stock Army::ScrapSum() const
{
    return PriceSum([](const UnitType* type) -> const Stock& { return type->GetScrap(); });
}

Stock Army::UpkeepSum() const
{
    return PriceSum([](const UnitType* type) -> const Stock& { return type->GetUpkeep(); });
}

void Army::UpkeepSum(Stock& sum) const
{
    PriceSum([](const UnitType* type) -> const Stock& { return type->GetUpkeep(); }, sum);
}

// Entries with a count of 0 are left out, so an empty army gives empty text.
String Army::ToText() const
{
    String text;
    for (ArmyEntry* entry : entries)
        if (entry->GetCount() != 0)
            AppendEntryLine(text, entry->GetUnitType()->GetId(), entry->GetCount());
    return text;
}
