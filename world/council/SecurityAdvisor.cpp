/*
 * Places the player's armies. It empties the garrisons of the reachable lands, gives the
 * fortresses a share of the campaign army, adds soldiers where revolts threaten, and finally moves
 * the army to one land. When a last foe can be finished off, FoeWithinReach keeps the rest of the
 * campaign army together.
 */
#include "world/council/SecurityAdvisor.h"

#include "world/console/CouncilConsole.h"
#include "world/council/Council.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/Player.h"

#include <cstdlib>

SecurityAdvisor::SecurityAdvisor(Council& council) : Advisor(council, "Security", "SecurityAdvisor") {}

SecurityAdvisor::~SecurityAdvisor() = default;

bool SecurityAdvisor::FoeWithinReach()
{
    if (CountLivePlayers() != 2)
        return false;
    PointerArray<Player>& others = workPlayers;
    others.Clear();
    LivePlayersExcept(others);
    Player* foe = others.At(0);
    DiplomacyLevel* level = Player::GetRelationLevel(player, foe);
    // The foe counts only when it may be attacked and holds two lands or fewer, one of which the
    // player can reach.
    if (!foe || !level || !level->AllowsAttack() || foe->GetLands().Count() > 2)
        return false;
    for (Land* land : foe->GetLands())
        if (player->CanReach(land))
            return true;
    return false;
}

u32 SecurityAdvisor::Act()
{
    PointerArray<Land>& lands = workLands;
    lands.Clear();
    player->ReachableLands(lands);
    // The later loops and the final move follow the order in which the rating leaves the lands.
    council.RateLands(lands, nullptr);

    Army& empty = workGarrison;
    empty.ClearToWorld();
    // Every reachable land the army can move to loses its garrison before any garrison is set
    // again.
    for (Land* land : lands)
        if (player->MoveArmyTo(land))
            (void)player->SetGarrison(empty);
    Army& campaign = player->GetCampaign();
    if (campaign.IsEmpty())
        return 1;

    u16 fortresses = 0;
    for (Land* land : lands)
        if (land->GetFortress() && player->MoveArmyTo(land))
            fortresses++;
    if (fortresses > 0)
    {
        Army& share = workShare;
        share = campaign;
        // Each count is divided by five per fortress: with two fortresses, 40 soldiers of a type
        // give each fortress 4.
        share.Divide(u16(5 * fortresses));
        if (!share.IsEmpty())
            for (Land* land : lands)
                if (land->GetFortress() && player->MoveArmyTo(land))
                    (void)player->SetGarrison(share);
    }

    // With a last foe in reach, the rest stays in the campaign army for the attack.
    if (FoeWithinReach())
        return 1;

    for (Land* land : lands)
    {
        if (campaign.IsEmpty())
            break;
        if (!player->MoveArmyTo(land))
            continue;
        // Adds one soldier of a random type the campaign still has to the land's guard at a time,
        // until the revolt chance is zero or the campaign is empty.
        while (player->RevoltChance(land) > 0 && !campaign.IsEmpty())
        {
            u16 index = u16(std::rand() % campaign.Count());
            while (campaign.Get(index) == 0)
                index = u16(std::rand() % campaign.Count());
            Army& garrison = workGarrison;
            garrison = land->GetGuard();
            garrison.Set(index, u16(garrison.Get(index) + 1));
            (void)player->SetGarrison(garrison);
        }
        // The line is written only for someone connected to the council's console.
        CouncilConsole* console = council.GetConsole();
        if (console && !console->Sessions().IsEmpty())
        {
            String line;
            (void)line.Format("set %d soldiers to guard %s", int(land->GetGuard().TotalCount()),
                              land->GetName().CStr());
            console->Broadcast(line.CStr());
        }
    }

    // Ends with the army at the first land, in the lands' order, that it can move to.
    for (Land* land : lands)
        if (player->MoveArmyTo(land))
            break;
    return 1;
}
