/*
 * Gives a session's state as text, checks it against rules for soak runs, and sums units.
 * DumpSession writes one line for the turn, then a line per player, per land of the map, and per
 * relation, naming players by their index ("P0", "P1"). CheckInvariants returns one message for
 * each broken rule, and an empty list when all of them hold. CountGarrisons and CountRecruits
 * total the units over the map's lands.
 */
#include "tools/soak/SessionChecks.h"

#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

namespace
{

// The result is the player's index in the session, "P?" for a non-null owner not found among the
// session's players, or "-" for null.
std::string PlaceOf(const Session& session, const Persistent* player)
{
    for (u16 i = 0; i < session.PlayerCount(); ++i)
        if (session.PlayerAt(i) == player)
            return std::string("P").append(std::to_string(i));
    return player ? "P?" : "-";
}

// The counts are joined by commas; an empty army gives an empty string.
std::string ArmyText(const Army& army)
{
    std::string text;
    for (u16 i = 0; i < army.Count(); ++i)
    {
        if (i)
            text += ',';
        text += std::to_string(army.Get(i));
    }
    return text;
}

std::string StockText(const Stock& stock)
{
    std::string text;
    for (u16 i = 0; i < stock.Count(); ++i)
    {
        if (i)
            text += ',';
        text += std::to_string(stock.Get(i));
    }
    return text;
}

} // namespace

std::string DumpSession(const Session& session)
{
    // Boolean fields such as "ended" print as 1 or 0 through std::to_string.
    std::string text = "turn " + std::to_string(session.GetTurnCounter()) + " ended " +
                       std::to_string(session.IsTurnEnded()) + " current " +
                       PlaceOf(session, session.GetCurrentPlayer()) + "\n";
    for (u16 i = 0; i < session.PlayerCount(); ++i)
    {
        const Player* player = session.PlayerAt(i);
        text += 'P';
        text += std::to_string(i) + " " + player->ClassName() + " " +
                player->GetCharacter()->GetFullName().CStr() + " vanished " +
                std::to_string(player->IsVanished()) + " color " + std::to_string(player->GetColor().Red()) +
                "." + std::to_string(player->GetColor().Green()) + "." +
                std::to_string(player->GetColor().Blue()) + " stock " + StockText(player->GetStock()) +
                " shortage " + StockText(player->GetShortage()) + " campaign " +
                ArmyText(player->GetCampaign()) + " score " +
                std::to_string(player->GetScore().GetRawScore()) + "/" +
                std::to_string(player->GetScore().GetTurn()) + " done " +
                std::to_string(player->GetTurnDone()) + " moves " + std::to_string(player->GetMoves()) +
                " records " + std::to_string(player->GetRecords().Count()) + " location " +
                (player->GetLocation() ? player->GetLocation()->GetId().CStr() : "-") + " lands";
        for (Land* land : player->GetLands())
            text += std::string(" ") + land->GetId().CStr();
        text += "\n";
    }
    for (Land* land : session.GetMap()->GetLands())
        text += std::string(land->GetId().CStr()) + " owner " + PlaceOf(session, land->GetOwner()) +
                " people " + std::to_string(land->GetPopulation()) + "/" +
                std::to_string(land->GetMaxPopulation()) + " guard " + ArmyText(land->GetGuard()) +
                " fortress " + (land->GetFortress() ? "yes" : "no") + "\n";
    for (Relation* relation : session.GetRelations())
        text += PlaceOf(session, relation->GetPlayerA()) + "-" + PlaceOf(session, relation->GetPlayerB()) +
                " " + (relation->GetLevel() ? relation->GetLevel()->GetId() : "-") + " " +
                std::to_string(relation->GetRating()) + "\n";
    return text;
}

std::vector<std::string> CheckInvariants(const Session& session)
{
    std::vector<std::string> broken;
    u16 count = session.PlayerCount();
    // Every pair of players needs its own relation; for example, 4 players need 6. The u16 values
    // are promoted to int, so 0 players give 0*(-1)/2 = 0 rather than wrapping around.
    if (session.RelationCount() != count * (count - 1) / 2)
        broken.push_back("relation count " + std::to_string(session.RelationCount()));
    for (u16 a = 0; a < count; ++a)
        for (u16 b = static_cast<u16>(a + 1); b < count; ++b)
        {
            // Each pair must be joined by exactly one relation; both missing and duplicate
            // relations are reported with their count.
            u16 joining = 0;
            for (Relation* relation : session.GetRelations())
                if (relation->Involves(session.PlayerAt(a), session.PlayerAt(b)))
                    ++joining;
            if (joining != 1)
                broken.push_back("pair P" + std::to_string(a) + "-P" + std::to_string(b) + " has " +
                                 std::to_string(joining) + " relations");
        }
    for (Relation* relation : session.GetRelations())
    {
        const DiplomacyLevel* level = relation->GetLevel();
        // A relation without a level is reported as being outside its level.
        if (!level || relation->GetRating() < level->GetMinimum() ||
            relation->GetRating() > level->GetMaximum())
            broken.push_back("relation rating " + std::to_string(relation->GetRating()) +
                             " outside its level");
    }
    for (u16 i = 0; i < count; ++i)
    {
        const Player* player = session.PlayerAt(i);
        // Ownership is checked in both directions: here every land a player lists must name that
        // player, and below every owned land must be listed by its owner.
        for (Land* land : player->GetLands())
            if (land->GetOwner() != player)
                broken.push_back(std::string("P").append(std::to_string(i)) + " holds " +
                                 land->GetId().CStr() + " owned by another");
        if (player->IsVanished() && player->GetLands().Count() > 0)
            broken.push_back("vanished P" + std::to_string(i) + " owns lands");
        if (!player->IsVanished() && !player->GetLocation())
            broken.push_back("live P" + std::to_string(i) + " has no location");
    }
    for (Land* land : session.GetMap()->GetLands())
    {
        // An owner that is not a Player gives null here, which counts as broken, as does a Player
        // outside the session.
        auto* owner = dynamic_cast<Player*>(land->GetOwner());
        if (land->GetOwner() &&
            (!owner || session.GetPlayers().IndexOf(owner) < 0 || !owner->GetLands().Contains(land)))
            broken.push_back(std::string(land->GetId().CStr()) + " names an owner that does not hold it");
        // The population must not exceed the land's maximum.
        if (land->GetPopulation() > land->GetMaxPopulation())
            broken.push_back(std::string(land->GetId().CStr()) + " above its maximum population");
    }
    return broken;
}

// The sum of every land's garrison, for comparing totals between turns.
u32 CountGarrisons(const Session& session)
{
    u32 total = 0;
    for (Land* land : session.GetMap()->GetLands())
        total += land->GetGuard().TotalCount();
    return total;
}

// The sum of every land's waiting recruits.
u32 CountRecruits(const Session& session)
{
    u32 total = 0;
    for (Land* land : session.GetMap()->GetLands())
        total += land->GetRecruits().TotalCount();
    return total;
}
