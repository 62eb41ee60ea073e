#pragma once

// A moat cell. While it holds water nobody walks through it except over a bridge; invaders may dig
// it out (it strikes back like a piece, then takes the unit's Digging), which drains it. A unit
// without Digging cannot, the defenders never do, and once the battle has ended nobody does. The
// water is kept in the fortress's moat object, like the height and damage.

#include "battle/field/PieceFieldObject.h"

class MoatObject;

class MoatFieldObject : public PieceFieldObject
{
public:
    explicit MoatFieldObject(MoatObject* moat);

    // Not filled, or crossed by a bridge.
    bool IsWalkable(const BattleUnit* unit) const override;
    bool OnStruck(BattleUnit* unit) override;
    // Drained.
    bool IsDestroyed() const override;
    // The water runs out and the cell is redrawn.
    void Collapse() override;
    void GetPathCost(const BattleUnit* unit) override;

    MoatObject* GetMoat() const { return moat; }

private:
    MoatObject* moat;
};
