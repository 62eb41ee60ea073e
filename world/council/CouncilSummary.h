#pragma once

// The council's view of its player's economy, refreshed on demand: the forces (garrisons and
// recruits of every land, and the campaign army while the player's turn is open), the income of
// the player's lands and the upkeep of those forces.

#include "world/economy/Stock.h"
#include "world/military/Army.h"

class Player;

class CouncilSummary
{
public:
    explicit CouncilSummary(Player* player);
    ~CouncilSummary();

    CouncilSummary(const CouncilSummary&) = delete;
    CouncilSummary& operator=(const CouncilSummary&) = delete;

    // Recomputes the forces, the income and the upkeep, in that order.
    void Refresh();

    const Army& GetForces() const { return forces; }
    const Stock& GetIncome() const { return income; }
    const Stock& GetUpkeep() const { return upkeep; }

private:
    Player* player;
    Army forces;
    Stock income;
    Stock upkeep;
};
