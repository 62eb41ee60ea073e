#include "world/council/CouncilSummary.h"

#include "world/players/Player.h"

CouncilSummary::CouncilSummary(Player* player) : player(player) {}

CouncilSummary::~CouncilSummary() = default;

void CouncilSummary::Refresh()
{
    forces = player->GetForces();
    income = player->SumStocks();
    upkeep = forces.UpkeepSum();
}
