#pragma once

// One side of a battle. The field knows a side only as what a unit fights for: the defending side
// walks through its own gates and does not besiege its own fortress. The army, the units and the
// deployment come with the battle's driver.

class BattleSide
{
public:
    BattleSide();
    virtual ~BattleSide();

    BattleSide(const BattleSide&) = delete;
    BattleSide& operator=(const BattleSide&) = delete;
};
