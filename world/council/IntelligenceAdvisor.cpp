/*
 * Proposes scouting of the border lands whose knowledge is missing or stale, and votes for each
 * scout by how long ago its land was seen.
 */
#include "world/council/IntelligenceAdvisor.h"

#include "world/council/ScoutProposal.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/map/Land.h"
#include "world/players/LandIntel.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

// The key keeps its historic spelling: the console finds this advisor only under it.
IntelligenceAdvisor::IntelligenceAdvisor(Council& council)
    : Advisor(council, "Intellignece", "IntelligenceAdvisor")
{
    allowance = 5;
}

IntelligenceAdvisor::~IntelligenceAdvisor() = default;

void IntelligenceAdvisor::Assess(const CouncilSummary&)
{
    candidates.Clear();
    DifficultyLevel* level = player->GetDifficulty();
    // When the treasury cannot pay one scouting, no land is a candidate; without a difficulty
    // level there is no cost to check.
    if (level && !player->GetStock().Covers(level->GetScoutCost()))
        return;
    u16 turn = CurrentTurn();
    for (Land* land : player->GetBorderLands())
    {
        if (!land || land->GetFortress())
            continue;
        LandIntel* known = player->GetIntelligence().Find(land);
        if (!known || known->GetTurn() < turn)
            candidates.Append(land);
    }
    (void)advice.Format("Scout one of %d lands", int(candidates.Count()));
}

void IntelligenceAdvisor::Propose()
{
    scouts.Release();
    // Each candidate gets its own proposal, none of them mandatory.
    for (Land* land : candidates)
        AddProposal(scouts.Take(this, land), 0, false);
}

i8 IntelligenceAdvisor::VoteScout(ScoutProposal& proposal)
{
    LandIntel* known = player->GetIntelligence().Find(proposal.GetTargetLand());
    if (!known)
        return 50;
    // A land seen three turns ago gets 3 × 10 = 30, so the newer the knowledge, the lower the
    // vote.
    return i8((CurrentTurn() - known->GetTurn()) * 10);
}
