/*
 * Each exhausted child is replaced by the next step of an endless cycle of pauses and walks.
 */
#include "battle/scripts/WanderScript.h"

#include "battle/actions/WaitAction.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/ActionScript.h"
#include "battle/scripts/MoveScript.h"

#include <cstdlib>

WanderScript::WanderScript(BattleUnit* unit) : CompositeScript(unit)
{
    description.Set("wander");
}

void WanderScript::Plan()
{
    // The toggle flips even when the drawn cell cannot be walked on, so a failed walk is followed
    // by a second pause before the next draw.
    bool walk = moveNext != 0;
    moveNext = walk ? 0 : 1;
    if (walk)
    {
        i32 r1 = std::rand();
        i32 r2 = std::rand();
        BattleMap* map = BattleMap::Current();
        // Without a map the size is 0 and only pauses are planned.
        u8 size = map ? map->GetSize() : 0;
        FieldObject* cell = size > 0 ? map->GetCell(r2 % size, r1 % size) : nullptr;
        if (cell && cell->IsWalkable(unit))
        {
            SetChild(new MoveScript(unit, cell->GetX(), cell->GetY()));
            return;
        }
    }
    SetChild(new ActionScript(new WaitAction(unit)));
}
