/*
 * Serves one player's console: HandleLine splits the line and answers each command from the
 * player's data, passing stock, campaign and reachable to their own helpers. Peek marks the
 * current player's cheat flag for a look at another player's data, and MarkChange marks it for any
 * change. After a change to the current player's own stock or campaign, the matching screen is
 * refreshed. Rename and the Unnamed constructor let a service that was made before its player
 * knows its character take its name later.
 */
#include "world/console/PlayerConsole.h"

#include "world/console/ConsoleLine.h"
#include "world/console/ServiceNames.h"
#include "world/economy/Market.h"
#include "world/economy/Stock.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/GameScreens.h"

#include <utility>

// The name is made once and handed to the private constructor, which takes both the name and the
// prompt from it.
PlayerConsole::PlayerConsole(Player* player) : PlayerConsole(player, ServiceNames::PlayerName(player, "")) {}

PlayerConsole::PlayerConsole(Player* player, String&& name)
    : Service(std::move(name), ServiceNames::Prompt(name)), player(player)
{
}

PlayerConsole::PlayerConsole(Player* player, Unnamed) : Service(String(), String()), player(player) {}

PlayerConsole::~PlayerConsole() = default;

void PlayerConsole::Rename()
{
    // The prompt is made from the name before SetName moves the name into the service.
    String name = ServiceNames::PlayerName(player, "");
    SetDescription(ServiceNames::Prompt(name));
    SetName(std::move(name));
}

void PlayerConsole::Peek()
{
    Player* current = CurrentPlayer();
    // A player looking at its own service marks nothing, and neither does a look when no player is
    // current.
    if (current && current != player)
        current->SetCheatFlag(1);
}

// Static: the flag goes to whichever player is current, not to the service's player.
void PlayerConsole::MarkChange()
{
    if (Player* current = CurrentPlayer())
        current->SetCheatFlag(1);
}

void PlayerConsole::HandleLine(ServiceSession& session, const char* text)
{
    ConsoleLine line(text);
    if (line.Count() == 0)
        return;
    if (line.Is(0, "location"))
    {
        Peek();
        Land* location = player->GetLocation();
        SendTo(session, location ? location->GetId().CStr() : "null");
    }
    else if (line.Is(0, "stock"))
        StockCommand(session, line);
    else if (line.Is(0, "income"))
        SendTo(session, player->SumStocks().ToText().CStr());
    else if (line.Is(0, "shortage"))
        SendTo(session, player->GetShortage().ToText().CStr());
    else if (line.Is(0, "market"))
    {
        String money;
        (void)money.Format("money: %d", int(player->GetMarket().GetMoneyOnOffer()));
        SendTo(session, money.CStr());
        SendTo(session, player->GetMarket().GetGoods().ToText().CStr());
    }
    else if (line.Is(0, "campaign"))
        CampaignCommand(session, line);
    else if (line.Is(0, "guard"))
        SendTo(session, player->SumGarrisons().ToText().CStr());
    else if (line.Is(0, "pending"))
        SendTo(session, player->SumRecruits().ToText().CStr());
    else if (line.Is(0, "overall"))
        SendTo(session, player->GetForces().ToText().CStr());
    else if (line.Is(0, "reachable"))
        ReachableCommand(session, line);
    else if (line.Is(0, "score"))
    {
        String score;
        (void)score.Format("%d", int(player->GetScore().GetScore()));
        SendTo(session, score.CStr());
    }
    else
        SendTo(session, "command not recognized");
}

void PlayerConsole::StockCommand(ServiceSession& session, const ConsoleLine& line)
{
    if (line.Count() == 1)
    {
        Peek();
        SendTo(session, player->GetStock().ToText().CStr());
        return;
    }
    // A line of two words, or of more than three, is ignored without a reply.
    if (line.Count() != 3)
        return;
    StockEntry* entry = player->GetStock().FindByName(line.Word(1));
    if (!entry)
    {
        SendTo(session, "supply not found");
        return;
    }
    MarkChange();
    // Held to 0..65535, so "-5" sets 0 and "99999" sets 65535.
    entry->SetQuantity(line.Quantity(2));
    // Only the current player's stock is on screen, so only a change to it is refreshed.
    if (player == CurrentPlayer())
        if (GameScreens* screens = GameScreens::Current())
            screens->RefreshStock();
}

void PlayerConsole::CampaignCommand(ServiceSession& session, const ConsoleLine& line)
{
    if (line.Count() == 1)
    {
        Peek();
        SendTo(session, player->GetCampaign().ToText().CStr());
        return;
    }
    if (line.Count() != 3)
    {
        SendTo(session, "usage: campaign [<branch> <number>]");
        return;
    }
    ArmyEntry* entry = player->GetCampaign().FindByName(line.Word(1));
    if (!entry)
    {
        SendTo(session, "branch not found");
        return;
    }
    MarkChange();
    entry->SetCount(line.Quantity(2));
    if (player == CurrentPlayer())
        if (GameScreens* screens = GameScreens::Current())
            screens->RefreshCampaignArmy();
}

void PlayerConsole::ReachableCommand(ServiceSession& session, const ConsoleLine& line)
{
    // The look is marked before the usage and land checks, so even a failed query sets the flag.
    Peek();
    if (line.Count() < 2)
    {
        SendTo(session, "usage: reachable <land>");
        return;
    }
    Map* map = Map::Current();
    Land* land = map ? map->FindLand(line.Word(1)) : nullptr;
    if (!land)
    {
        SendTo(session, "land not found");
        return;
    }
    Broadcast(player->CanReach(land) ? "positive" : "negative");
}
