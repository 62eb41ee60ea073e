#pragma once

// One timed step of a battle unit: waiting, moving into the next cell, breaking a field object that
// blocks the way, attacking a unit, or lying fallen.
//
// Scripts make actions (UnitScript); the unit starts an action, steps it once per tick until the
// step reports it done, then asks its script for the next one (BattleUnit::Update). An action is
// owned by its unit from SetAction until the unit drops it; the unit deletes dropped actions only
// once none of its code can still be running (BattleUnit::Retire). An uninterruptible action (a
// move, which has already claimed its next cell) is not dropped when the unit gets new orders.
//
// The plain UnitAction is the fall: it shows the fall animation and never finishes. Each action
// carries a short description for the console and the battle view's overlay, formatted when read.

#include "foundation/Types.h"
#include "foundation/text/DeferredText.h"

class BattleUnit;

class UnitAction
{
public:
    UnitAction(BattleUnit* unit, u32 animationIndex, bool uninterruptible);
    virtual ~UnitAction();

    UnitAction(const UnitAction&) = delete;
    UnitAction& operator=(const UnitAction&) = delete;

    // The unit shows the action's animation.
    virtual void Start();
    // One tick of the action; true when it is done. The plain action never is.
    virtual bool Step();
    // A unit of the battle fell.
    virtual void OnUnitFallen(BattleUnit* fallen);

    BattleUnit* GetUnit() const { return unit; }
    u32 GetAnimationIndex() const { return animationIndex; }
    bool IsUninterruptible() const { return uninterruptible != 0; }
    const String& GetDescription() const { return description.Text(); }

protected:
    BattleUnit* unit;
    u32 animationIndex;
    u32 uninterruptible;
    DeferredText description;
};
