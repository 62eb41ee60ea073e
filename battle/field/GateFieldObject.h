#pragma once

// A gate: a piece like a wall, except that its defenders walk through it as if it were open
// ground, and so does everybody once the battle has ended. The invaders must break it.

#include "battle/field/PieceFieldObject.h"

class GateFieldObject : public PieceFieldObject
{
public:
    using PieceFieldObject::PieceFieldObject;

    // 0 after the battle has ended and for a unit of the defending side; else the gate's height.
    u8 GetHeight(const BattleUnit* unit) const override;
};
