/*
 * Decides a computer player's diplomacy: it rates other players for the council, turns those
 * ratings and the border into relationship proposals, and answers the alliance, peace and demand
 * records addressed to its player. Propose releases its pool first, so each RelationshipProposal
 * it hands out is a renewed one from the pool. The helpers compare the relation level with another
 * player against the world's alliance and war levels; with no current world, no level counts as
 * either.
 */
#include "world/council/DiplomacyAdvisor.h"

#include "world/council/Council.h"
#include "world/council/RelationshipProposal.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/records/DemandRecord.h"
#include "world/records/ProposeAllianceRecord.h"
#include "world/records/ProposePeaceRecord.h"
#include "world/rules/World.h"

#include <cstdlib>

DiplomacyAdvisor::DiplomacyAdvisor(Council& council) : Advisor(council, "Diplomacy", "DiplomacyAdvisor") {}

DiplomacyAdvisor::~DiplomacyAdvisor() = default;

void DiplomacyAdvisor::Assess(const CouncilSummary&) {}

// Fills the member army with p's forces and sums their strength, so each call overwrites the
// forces of the last one.
u16 DiplomacyAdvisor::Strength(const Player& p)
{
    p.GetForces(forces);
    return forces.StrengthSum();
}

void DiplomacyAdvisor::AllPlayers(PointerArray<Player>& out)
{
    if (PlayerSession* session = PlayerSession::Current())
        for (u16 i = 0; i < session->PlayerCount(); i++)
            out.Append(session->PlayerAt(i));
}

bool DiplomacyAdvisor::AllowsAttack(Player* other) const
{
    DiplomacyLevel* level = Player::GetRelationLevel(player, other);
    return level && level->AllowsAttack();
}

bool DiplomacyAdvisor::IsAlly(Player* other) const
{
    World* world = World::Current();
    DiplomacyLevel* level = Player::GetRelationLevel(player, other);
    return level && world && level == world->GetAllianceLevel();
}

u8 DiplomacyAdvisor::AllianceMinimum() const
{
    World* world = World::Current();
    DiplomacyLevel* alliance = world ? world->GetAllianceLevel() : nullptr;
    // Without an alliance level no rating reaches it.
    return alliance ? alliance->GetMinimum() : 0xFF;
}

// Starts at 10 for the same nation, then goes 5 down for fewer lands and 5 down for less strength,
// else 5 up each, ties counting as up. Same nation, fewer lands, weaker: 10 - 5 - 5 = 0; another
// nation, more lands, stronger: 0 + 5 + 5 = 10.
i8 DiplomacyAdvisor::RatePlayer(Player& other)
{
    Character* mine = player->GetCharacter();
    Character* theirs = other.GetCharacter();
    i8 v = mine && theirs && mine->GetNation() == theirs->GetNation() ? 10 : 0;
    v = i8(other.GetLands().Count() < player->GetLands().Count() ? v - 5 : v + 5);
    v = i8(Strength(other) < Strength(*player) ? v - 5 : v + 5);
    return v;
}

void DiplomacyAdvisor::Propose()
{
    relationships.Release();
    u8 live = CountLivePlayers();
    // A break with the ally is proposed when the ally is under half this player's strength, and
    // always with two players left, where it is mandatory.
    if (Player* ally = Player::FindAlly(player))
        if (Strength(*ally) < Strength(*player) / 2 || live == 2)
            AddProposal(relationships.Take(this, ally, u8(0)), 20, live == 2);
    if (live == 2)
    {
        // Two players left: the other must become a foe that can be attacked.
        PointerArray<Player>& others = workPlayers;
        others.Clear();
        LivePlayersExcept(others);
        if (Player* other = others.At(0))
            if (!AllowsAttack(other) && !Player::FindAlly(player))
                AddProposal(relationships.Take(this, other, u8(0)), 10, true);
        return;
    }
    if (live < 3)
        return;

    // The neighbours: the owners of the border lands, each once, in border order.
    const PointerArray<Land>& border = player->GetBorderLands();
    if (border.IsEmpty())
        return;
    PointerArray<Player>& neighbors = workPlayers;
    neighbors.Clear();
    bool allOwned = true;
    bool anyAttackable = false;
    for (Land* land : border)
    {
        Player* owner = Player::OwnerOf(land);
        if (!owner)
        {
            allOwned = false;
            continue;
        }
        if (!neighbors.Contains(owner))
            neighbors.Append(owner);
        anyAttackable = anyAttackable || AllowsAttack(owner);
    }
    if (allOwned && !anyAttackable)
    {
        // Surrounded by lands it may not attack: it picks a quarrel with a neighbour that is no
        // ally. When all of them are allies it goes on.
        for (Player* neighbor : neighbors)
            if (!IsAlly(neighbor))
            {
                AddProposal(relationships.Take(this, neighbor, u8(0)), 10, true);
                return;
            }
    }

    // Scanning backward from the last neighbour, it stops at the first one rated zero or above;
    // the first disliked one it may not attack gets a recess proposal.
    council.RatePlayers(neighbors, nullptr);
    for (u16 i = neighbors.Count(); i > 0; i--)
    {
        Player* neighbor = neighbors.At(u16(i - 1));
        if (neighbor->GetCouncilRating() >= 0)
            break;
        if (!AllowsAttack(neighbor))
        {
            AddProposal(relationships.Take(this, neighbor, u8(0)), 10, false);
            break;
        }
    }
    World* world = World::Current();
    // Scanning forward, it stops at the first neighbour rated zero or below and skips allies; the
    // first one at war gets an advance toward peace, or, with no ally yet, the first whose
    // relation rating reaches the alliance minimum.
    for (Player* neighbor : neighbors)
    {
        if (neighbor->GetCouncilRating() <= 0)
            break;
        if (IsAlly(neighbor))
            continue;
        DiplomacyLevel* level = Player::GetRelationLevel(player, neighbor);
        Relation* relation = Player::GetRelation(player, neighbor);
        bool atWar = level && world && level == world->GetWarLevel();
        if (atWar || (!Player::FindAlly(player) && relation && relation->GetRating() >= AllianceMinimum()))
        {
            AddProposal(relationships.Take(this, neighbor, u8(1)), 10, false);
            break;
        }
    }
}

void DiplomacyAdvisor::ConsiderAlliance(ProposeAllianceRecord& offer)
{
    // No offer is accepted while the player already has an ally or only two players are left.
    if (Player::FindAlly(player) || CountLivePlayers() == 2)
        return;
    PointerArray<Player> players;
    AllPlayers(players);
    council.RatePlayers(players, nullptr);
    // The sender is accepted only when it is reached before the first player rated zero or below
    // and before the first player good enough for an alliance, which is itself accepted when it is
    // the sender.
    for (Player* other : players)
    {
        if (other->GetCouncilRating() <= 0)
            break;
        if (other == offer.GetSender())
            (void)offer.Accept(*player);
        // The best-liked player that could be an ally already ends the search.
        Relation* relation = Player::GetRelation(player, other);
        if (relation && relation->GetRating() >= AllianceMinimum())
            break;
    }
}

void DiplomacyAdvisor::ConsiderPeace(ProposePeaceRecord& offer)
{
    if (CountLivePlayers() == 2)
        return;
    PointerArray<Player> players;
    AllPlayers(players);
    council.RatePlayers(players, nullptr);
    Player* sender = offer.GetSender();
    // Peace is accepted only from a sender the council rates above zero.
    if (sender && players.Contains(sender) && sender->GetCouncilRating() > 0)
        (void)offer.Accept(*player);
}

void DiplomacyAdvisor::ConsiderDemand(DemandRecord& demand)
{
    // Only about one demand in ten is considered at all, when rand() % 100 falls below 10.
    if (std::rand() % 100 >= 10)
        return;
    Player* sender = demand.GetSender();
    if (!sender || sender != Player::FindAlly(player))
        return;
    // Only an ally's demand below the money left after army upkeep is paid: with 300 money and 120
    // upkeep the spare is 180, so 150 is paid and 180 is not.
    i16 spare = i16(player->SumStocks().GetMoney() - player->GetArmyUpkeep().GetMoney());
    if (i32(demand.GetAmount()) < spare)
        (void)demand.Accept(*player);
}
