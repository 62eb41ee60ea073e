/*
 * Writes the game's state into the run log as one-line notes. Turn notes the current player's turn
 * line and, when asked, calls State. State notes one line per player, then one per related pair of
 * players, then one per land, then one per fortress. GameEnds and Peaks note the session's closing
 * lines. Every line goes through RunLog::Note. Turn, State and Peaks return at once when no run
 * log is installed, and Turn also returns when the session has no current player.
 */
#include "app/TurnLog.h"

#include "foundation/RunLog.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <algorithm>
#include <string>

namespace
{
// The name of the player's character, or "?" when the player, its character or the name is null.
std::string NameOf(const Player* player)
{
    const Character* character = player ? player->GetCharacter() : nullptr;
    return character && character->GetName() ? character->GetName() : "?";
}

// The land's id text, or "nowhere" for a null land or an id without text; a player without a
// location is written "at nowhere".
std::string IdOf(const Land* land)
{
    return land && land->GetId().CStr() ? land->GetId().CStr() : "nowhere";
}

// "state: fortress Eldmouth, blueprint Ringfort, integrity 100, store Timber=5, supplied".
void NoteFortress(const Land& land, const Fortress& fortress)
{
    const Blueprint* blueprint = fortress.GetBlueprint();
    std::string line = "state: fortress " + IdOf(&land) + ", blueprint ";
    line += blueprint && blueprint->GetId() ? blueprint->GetId() : "?";
    line += ", integrity " + std::to_string(fortress.GetIntegrity());
    // The stock's text can span several lines; its newlines become spaces so the fortress stays
    // one log line, e.g. "Timber=5\nStone=2" becomes "Timber=5 Stone=2".
    const String text = fortress.GetStock().ToText();
    std::string store = text.CStr() ? text.CStr() : "";
    std::replace(store.begin(), store.end(), '\n', ' ');
    line += ", store " + (store.empty() ? std::string("nothing") : store);
    if (fortress.GetSupplied())
        line += ", supplied";
    if (fortress.GetPriority())
        line += ", first";
    RunLog::Note(line.c_str());
}
} // namespace

void TurnLog::Turn(const char* what, bool withState)
{
    // Checked first, so no session lookup or string building happens without a run log.
    if (!RunLog::IsInstalled())
        return;
    Session* session = Session::Current();
    Player* player = session ? session->GetCurrentPlayer() : nullptr;
    // Without a current player neither the turn line nor the state is written, even when withState
    // is set.
    if (!player)
        return;
    // With turn counter 7, a character named Ada and what "starts", this notes "turn 7: Ada
    // starts".
    RunLog::Note(
        ("turn " + std::to_string(session->GetTurnCounter()) + ": " + NameOf(player) + ' ' + what).c_str());
    if (withState)
        State();
}

void TurnLog::State()
{
    Session* session = Session::Current();
    if (!RunLog::IsInstalled() || !session)
        return;
    for (const Player* player : session->GetPlayers())
    {
        // Adds the campaign to a local Army so "troops" counts the field army as well, while
        // "field" counts the campaign alone.
        Army forces = player->GetForces();
        forces.Add(player->GetCampaign());
        std::string line = "state: player " + NameOf(player);
        line += ", money " + std::to_string(player->GetStock().GetMoney());
        line += ", troops " + std::to_string(forces.TotalCount());
        line += ", field " + std::to_string(player->GetCampaign().TotalCount());
        line += ", lands " + std::to_string(player->GetLands().Count());
        line += ", at " + IdOf(player->GetLocation());
        if (player->IsVanished())
            line += ", gone";
        if (player->GetCheatFlag())
            line += ", cheat";
        RunLog::Note(line.c_str());
    }
    const ObjectList<Player>& players = session->GetPlayers();
    // b starts at a + 1, so each pair is written once and no player is paired with itself; a pair
    // without a relation writes no line.
    for (u16 a = 0; a < players.Count(); ++a)
        for (u16 b = u16(a + 1); b < players.Count(); ++b)
            if (const Relation* relation = Player::GetRelation(players.At(a), players.At(b)))
            {
                const DiplomacyLevel* level = relation->GetLevel();
                std::string line =
                    "state: relation " + NameOf(players.At(a)) + ", with " + NameOf(players.At(b));
                line += ", level " + std::string(level && level->GetId() ? level->GetId() : "none");
                line += ", rating " + std::to_string(relation->GetRating());
                RunLog::Note(line.c_str());
            }
    // Without a map, only the player and relation lines are written.
    Map* map = session->GetMap();
    if (!map)
        return;
    for (const Land* land : map->GetLands())
    {
        const Player* owner = Player::OwnerOf(land);
        std::string line = "state: land " + IdOf(land) + ", owner " + (owner ? NameOf(owner) : "free");
        line += ", garrison " + std::to_string(land->GetGuard().TotalCount());
        if (land->GetFortress())
            line += ", fortress";
        line += ", next to";
        for (const Land* neighbor : land->GetNeighbors())
            line += ' ' + IdOf(neighbor);
        RunLog::Note(line.c_str());
    }
    // A second pass over the lands, so every land line comes before every fortress line.
    for (const Land* land : map->GetLands())
        if (const Fortress* fortress = land->GetFortress())
            NoteFortress(*land, *fortress);
}

void TurnLog::GameEnds(bool victory)
{
    RunLog::Note(victory ? "session: the game ends in victory" : "session: the game ends in defeat");
}

void TurnLog::Peaks()
{
    if (!RunLog::IsInstalled())
        return;
    const Heap* heap = Heap::Current();
    const ResourceCache* cache = ResourceCache::Current();
    // A missing resource cache is written as a peak of 0 bytes.
    std::string line = "session: memory peak " + std::to_string(MemoryFigure::Peak(heap)) +
                       " bytes, cache peak " + std::to_string(cache ? cache->Peak() : 0) + " bytes";
    RunLog::Note(line.c_str());
}
