/*
 * Maps a fortress moat onto the battle grid: walking, draining by digging and search cost all read
 * the moat object's filled and bridge state.
 */
#include "battle/field/MoatFieldObject.h"

#include "battle/core/Battle.h"
#include "battle/units/BattleUnit.h"
#include "world/fortress/PieceObject.h"
#include "world/military/UnitType.h"

MoatFieldObject::MoatFieldObject(MoatObject* moat) : PieceFieldObject(moat), moat(moat)
{
    // These flags override what the piece constructor set, so the cell counts as moat rather than
    // fortress.
    fortressFlag = 0;
    moatFlag = 1;
}

bool MoatFieldObject::IsWalkable(const BattleUnit*) const
{
    return !moat->IsFilled() || moat->HasBridge();
}

bool MoatFieldObject::OnStruck(BattleUnit* unit)
{
    if (!unit || !StrikeBack(unit))
        return false;
    return HitByDigging(unit);
}

bool MoatFieldObject::IsDestroyed() const
{
    return !moat->IsFilled();
}

void MoatFieldObject::Collapse()
{
    moat->SetFilled(0);
    if (Battle* battle = Battle::Current())
    {
        battle->NotePieceFallen();
        battle->RefreshCell(x, y);
    }
}

void MoatFieldObject::GetPathCost(const BattleUnit* unit)
{
    if (!moat->IsFilled() || moat->HasBridge())
    {
        OpenForSearch();
        return;
    }
    const UnitType* type = unit ? unit->GetType() : nullptr;
    // The weight is the bare strength rather than height times strength, and the defence is 0, so
    // only the unit's Digging chance scales the cost.
    CostToBreak(unit, type ? type->GetDigging() : 0, strength, 0);
}
