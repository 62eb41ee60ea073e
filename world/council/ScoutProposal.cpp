/*
 * Sends scouts to a target land as a prior proposal that does not end the turn, paying the
 * scouting cost first.
 */
#include "world/council/ScoutProposal.h"

#include "world/council/Advisor.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/players/Player.h"

ScoutProposal::ScoutProposal(Advisor* advisor, Land* land) : TargetedProposal(advisor, 0, land) {}

ScoutProposal::~ScoutProposal() = default;

void ScoutProposal::Renew(Land* land)
{
    Retarget(land);
}

void ScoutProposal::Describe() const
{
    (void)title.Format("Scout %s", TargetName());
    (void)description.Assign(NoInformation);
}

i8 ScoutProposal::Vote(Advisor& voter)
{
    return voter.VoteScout(*this);
}

u32 ScoutProposal::Perform()
{
    // A computer pays for its scouts as a person does.
    DifficultyLevel* level = player->GetDifficulty();
    // Without a difficulty level there is nothing to pay. With one, the cost is taken before
    // scouting, so it is spent whatever the scouting returns.
    if (level)
    {
        if (!player->GetStock().Covers(level->GetScoutCost()))
            return 0;
        player->GetStock().Subtract(level->GetScoutCost());
    }
    return player->Scout(GetTargetLand());
}
