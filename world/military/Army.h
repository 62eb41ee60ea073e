#pragma once

// A body of troops: one count per unit type of the world, in the world's order (a garrison, a
// campaign army, recruits, losses, what a scout saw). A small value, made through the current World
// like a Stock. Sums and products saturate at 65535, differences stop at 0.
//
// Stored form: u16 number of entries, then each entry's u16 count, matched by position to the
// loaded world. A stored count that differs from the world's number of unit types is refused:
// Load leaves every count as it was and consumes the stored counts.

#include "foundation/Types.h"
#include "foundation/containers/EntryBlock.h"
#include "foundation/text/String.h"

class InStream;
class Node;
class OutStream;
class Stock;
class UnitType;

class ArmyEntry
{
public:
    ArmyEntry(UnitType* unitType, u16 count) : unitType(unitType), count(count) {}
    virtual ~ArmyEntry();

    // The count as two bytes, little-endian.
    virtual void Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    UnitType* GetUnitType() const { return unitType; }
    u16 GetCount() const { return count; }
    void SetCount(u16 value) { count = value; }

private:
    UnitType* unitType;
    u16 count;
};

class Army
{
public:
    Army() : Army(nullptr) {}
    // The entries take their room from the arena when it has enough left (see EntryArena).
    explicit Army(EntryArena* arena);
    // An army without entries yet, for a working value kept from turn to turn (see Stock::Unmade):
    // ClearToWorld, or assigning an army to it, gives it the world's unit types when first used.
    struct Unmade
    {
    };
    explicit Army(Unmade) {}
    Army(const Army& other);
    Army& operator=(const Army& other);
    virtual ~Army();

    [[nodiscard]] virtual bool Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    u16 Count() const { return entries.Count(); }
    ArmyEntry* At(u16 index) const { return entries.At(index); }
    // Count i, 0 past the end.
    u16 Get(u16 index) const;
    void Set(u16 index, u16 count);

    void CopyFrom(const Army& other);
    void Clear();
    // Clear, and first takes the current world's unit types when the army holds another number of
    // entries (one made before the World was): the army is then what Army() makes now.
    void ClearToWorld();
    bool IsEmpty() const;
    u16 TotalCount() const;
    ArmyEntry* Find(const UnitType* unitType) const;
    ArmyEntry* FindByName(const char* id) const;
    // Each child names a unit type and gives its count; unknown names are skipped.
    void ReadNode(const Node* node);

    void Assign(const Army& other);
    void Add(const Army& other);
    void Subtract(const Army& other);
    // A divisor of 0 leaves the army unchanged.
    void Divide(u16 divisor);
    void ScalePercent(u8 percent);
    Army Multiplied(i16 factor) const;
    Army Divided(u16 divisor) const;
    // Makes every count uncertain by up to percent of itself (what a scout reports).
    void Spread(u8 percent);

    Stock CostSum() const;
    Stock ScrapSum() const;
    Stock UpkeepSum() const;
    // The upkeep into a stock of the caller's, which must hold the world's resources (a Stock made
    // while the World is current): a turn sums upkeeps again and again without taking new stocks.
    void UpkeepSum(Stock& sum) const;
    u16 StrengthSum() const;
    u16 AttackSum() const;
    u16 DefenseSum() const;

    // One line "id=count" per entry that is not 0, joined by line feeds.
    String ToText() const;

private:
    ArmyEntry* Match(const ArmyEntry* entry, u16 index) const;
    template <class Value> u16 SumOf(Value value) const;
    template <class Price> Stock PriceSum(Price price) const;
    template <class Price> void PriceSum(Price price, Stock& sum) const;

    EntryBlock<ArmyEntry> entries;
};
