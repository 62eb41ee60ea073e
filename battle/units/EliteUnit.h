#pragma once

// The unit of the world's "Elite" unit type, the ruler's own, which the player commands from the
// battle view. After an order has been carried out it stands idle for CommandPause ticks (two
// seconds at the battle screen's pace) before it chooses targets by itself again. The target it was
// ordered to attack is shown selected until the order ends, the target falls or the elite falls.

#include "battle/units/BattleUnit.h"

class EliteUnit : public BattleUnit
{
public:
    static constexpr u8 CommandPause = 20;

    // A unit of the world's Elite type.
    EliteUnit(BattleSide* side, u16 soldiers);

    void Think() override;
    void OnUnitFallen(BattleUnit* fallen) override;

    // The orders of the battle view.
    void OrderMove(i32 cellX, i32 cellY);
    void OrderAttack(BattleUnit* unit);
    void HoldCommand() { commandTimer = CommandPause; }

    u8 GetCommandTimer() const { return commandTimer; }

protected:
    void OnFalling() override;

private:
    // The old target is no longer shown selected.
    void Deselect();

    u8 commandTimer = 0;
};
