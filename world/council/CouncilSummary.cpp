/*
 * Refresh fills the forces before the upkeep, since the upkeep is summed from those forces.
 */
#include "world/council/CouncilSummary.h"

#include "world/players/Player.h"

CouncilSummary::CouncilSummary(Player* player) : player(player) {}

CouncilSummary::~CouncilSummary() = default;

void CouncilSummary::Refresh()
{
    player->GetForces(forces);
    player->SumStocks(income);
    forces.UpkeepSum(upkeep);
}
