#pragma once

// The units of one troop branch of a side, placed together by the branch's formation. Front groups
// deploy in the half of the deployment area nearer the enemy.

#include "foundation/Types.h"
#include "foundation/containers/ReferenceList.h"

class BattleSide;
class BattleUnit;
class Formation;

class UnitGroup
{
public:
    // Empty, without formation, at the rear.
    explicit UnitGroup(BattleSide* side);
    virtual ~UnitGroup();

    UnitGroup(const UnitGroup&) = delete;
    UnitGroup& operator=(const UnitGroup&) = delete;

    // Unit k goes to slot k of the formation around (cx, cy), turned by the mode (without a
    // formation every unit goes to the centre), or to the nearest cell that takes it, facing the
    // way the mode gives.
    void Place(u8 cx, u8 cy, u8 mode);

    void Add(BattleUnit* unit) { (void)units.Append(unit); }
    BattleSide* GetSide() const { return side; }
    const ReferenceList<BattleUnit>& GetUnits() const { return units; }
    Formation* GetFormation() const { return formation; }
    void SetFormation(Formation* value) { formation = value; }
    u32 IsFront() const { return front; }
    void SetFront(u32 value) { front = value; }

private:
    BattleSide* side;
    ReferenceList<BattleUnit> units;
    Formation* formation = nullptr;
    u32 front = 0;
};
