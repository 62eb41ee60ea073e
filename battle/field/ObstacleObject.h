#pragma once

// A cell that holds an obstacle of the land's scenery: it blocks walking (but never sight, its
// height stays 0) and no diagonal step may cut past it, until units have dealt it the obstacle's
// Strength in damage. Then it stays in its cell as walkable ground without its obstacle.

#include "battle/field/FieldObject.h"

class Obstacle;

class ObstacleObject : public FieldObject
{
public:
    explicit ObstacleObject(Obstacle* obstacle);

    bool IsFree(const BattleUnit* unit) const override;
    bool IsWalkable(const BattleUnit* unit) const override;
    void Flatten() override;
    bool HoldsObstacle() const override;
    // The unit breaks at it with its Attack.
    bool OnStruck(BattleUnit* unit) override;
    bool IsDestroyed() const override;
    // The obstacle is gone: the cell is walkable ground and is redrawn.
    void Collapse() override;
    bool NeedsRedraw() const override;
    // The obstacle's picture on the cell's ground rectangle while it stands; afterwards the cell is
    // drawn as ground.
    void Draw(const FieldDrawing& drawing) override;
    void DescribeLook(const FieldDrawing& drawing, CellLook& look) const override;
    // While the obstacle stands it costs its Strength times the chance that the unit's whole volley
    // misses; a unit without Attack cannot break it and is blocked. Without the obstacle: free.
    void GetPathCost(const BattleUnit* unit) override;

    // None once destroyed.
    Obstacle* GetObstacle() const { return obstacle; }

private:
    // The cell without its obstacle: walkable, corners free, no cost.
    void Clear();

    Obstacle* obstacle;
};
