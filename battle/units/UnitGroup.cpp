/*
 * Places each unit at the centre, or at its formation slot when a formation is set, then near that
 * cell, facing the mode's direction.
 */
#include "battle/units/UnitGroup.h"

#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "world/battlefield/Formation.h"

UnitGroup::UnitGroup(BattleSide* side) : side(side) {}

UnitGroup::~UnitGroup() = default;

void UnitGroup::Place(u8 cx, u8 cy, u8 mode)
{
    BattleMap* map = BattleMap::Current();
    u8 size = map ? map->GetSize() : 0;
    // Only four facings exist, so mode 5 takes entry 1.
    u32 facing = BattleSide::ModeFacing[mode % 4];
    for (u16 k = 0; k < units.Count(); k++)
    {
        u8 x = cx;
        u8 y = cy;
        if (formation)
            formation->GetPosition(k, cx, cy, mode, size, x, y);
        (void)units.At(k)->PlaceNear(x, y, facing);
    }
}
