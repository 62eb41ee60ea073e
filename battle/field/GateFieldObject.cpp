/*
 * Lets defenders, and everyone after the battle, pass the gate as height-zero ground.
 */
#include "battle/field/GateFieldObject.h"

#include "battle/core/Battle.h"

u8 GateFieldObject::GetHeight(const BattleUnit* unit) const
{
    if (Battle::IsOver() || Battle::IsDefending(unit))
        return 0;
    return GetRawHeight();
}
