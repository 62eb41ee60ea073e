/*
 * Watches one turn of a soak game and turns the difference between its state before and after into
 * event lines and broken checks. The constructor snapshots owners, garrisons, records, scouting
 * and vanishes into before and hooks the watch into SoakScreens. The screens call Begun when the
 * player's turn starts and Ended when it ends, and each compares Ledger totals of troops,
 * treasuries and market goods. Events then takes a second snapshot, turns the differences and the
 * screens' and runner's lists into lines and totals, and clears those lists. The destructor
 * unhooks the watch, so it must live for exactly the turn it watches.
 */
#include "tools/soak/TurnWatch.h"

#include "foundation/text/String.h"
#include "tools/soak/CountingRunner.h"
#include "tools/soak/SoakScreens.h"
#include "world/economy/Market.h"
#include "world/economy/Stock.h"
#include "world/economy/StockEntry.h"
#include "world/economy/Supply.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/records/IncidentRecord.h"
#include "world/records/Record.h"
#include "world/session/Session.h"

TurnWatch::TurnWatch(const Session& session, SoakScreens& screens) : screens(screens)
{
    Take(session, before);
    screens.watch = this;
}

TurnWatch::~TurnWatch()
{
    screens.watch = nullptr;
}

// Names a player by its character's identifier, or "?" when there is no player, character or
// identifier. These names key every per-player map, so two players with one name share an entry.
const char* TurnWatch::NameOf(const Player* player)
{
    Character* character = player ? player->GetCharacter() : nullptr;
    return character && character->GetId() ? character->GetId() : "?";
}

// Troops may rise in a land since the snapshot only where one of the player's incident records
// points, with the player's campaign counted in its location. A land that had 10 guards and now
// has 12 with no incident there breaks the check. Begun then fixes the ledger against which the
// turn's end is measured.
void TurnWatch::Begun(const Session& session)
{
    Player* player = session.GetCurrentPlayer();
    Land* location = player ? player->GetLocation() : nullptr;
    std::map<Land*, bool> struck;
    if (player)
        for (Record* record : player->GetRecords())
            if (auto* incident = dynamic_cast<IncidentRecord*>(record))
                struck[incident->GetLand()] = true;
    if (Map* map = session.GetMap())
        for (Land* land : map->GetLands())
        {
            u32 troops =
                land->GetGuard().TotalCount() + (land == location ? player->GetCampaign().TotalCount() : 0u);
            if (troops > before.troops[land] && !struck[land])
                broken.push_back("troops rose from " + std::to_string(before.troops[land]) + " to " +
                                 std::to_string(troops) + " in " + land->GetId().CStr() +
                                 " without an incident");
        }
    begun = Ledger(session);
}

// Troops may grow only by this turn's recruits, and treasuries plus market stock may not grow for
// any good. Goods the market gained count as sold at its sell price, and money, in slot 0, may
// rise by those sales at most. If the market gains 5 of a good selling at 4, sales are 20 and
// money may rise by 20.
void TurnWatch::Ended(const Session& session)
{
    Ledger ended = Ledger(session);
    if (ended.troops > begun.troops + ended.recruited)
        broken.push_back("troops rose from " + std::to_string(begun.troops) + " to " +
                         std::to_string(ended.troops) + " with " + std::to_string(ended.recruited) +
                         " recruits");
    Player* player = session.GetCurrentPlayer();
    // With no current player, or when the two ledgers hold different numbers of goods, the trade
    // checks are skipped.
    if (!player || begun.goods.size() != ended.goods.size())
        return;
    const Market& market = player->GetMarket();
    Stock sold;
    Stock bought;
    u32 sales = 0;
    for (size_t i = 1; i < ended.goods.size() && i < sold.Count(); i++)
    {
        if (ended.treasuries[i] + ended.goods[i] > begun.treasuries[i] + begun.goods[i])
            broken.push_back(std::string(sold.At(u16(i))->GetSupply()->GetId()) + " rose from " +
                             std::to_string(begun.treasuries[i] + begun.goods[i]) + " to " +
                             std::to_string(ended.treasuries[i] + ended.goods[i]));
        if (ended.goods[i] > begun.goods[i])
        {
            u32 taken = ended.goods[i] - begun.goods[i];
            sold.Set(u16(i), u16(taken));
            PriceEntry* price = market.FindPrice(sold.At(u16(i))->GetResource());
            sales += taken * (price ? price->GetSellPrice() : 0);
        }
        else
            bought.Set(u16(i), u16(begun.goods[i] - ended.goods[i]));
    }
    if (ended.treasuries[0] > begun.treasuries[0] + sales)
        broken.push_back("money rose from " + std::to_string(begun.treasuries[0]) + " to " +
                         std::to_string(ended.treasuries[0]) + " with sales of " + std::to_string(sales));
    std::string trade = Inline(sold.ToText());
    if (!trade.empty())
        trades.push_back(std::string(NameOf(player)) + " sells " + trade);
    trade = Inline(bought.ToText());
    if (!trade.empty())
        trades.push_back(std::string(NameOf(player)) + " buys " + trade);
}

// Record events come from each player's record counts by class before and after; each extra record
// is an event whose kind is its class name.
void TurnWatch::Events(const Session& session, CountingRunner& runner, std::vector<std::string>& out,
                       SoakTotals& totals)
{
    State after;
    Take(session, after);
    const char* who = NameOf(session.GetCurrentPlayer());
    for (const std::string& land : screens.attacks)
        Add(out, totals, "attack", std::string(who) + " attacks " + land);
    for (const std::string& battle : runner.battles)
        Add(out, totals, "battle", std::string(who) + " battles for " + battle);
    for (const std::string& land : runner.brokenOff)
        broken.push_back("the battle for " + land + " did not end");
    for (const auto& [land, owner] : after.owners)
        if (before.owners[land] != owner)
            Add(out, totals, "capture", owner + " takes " + land);
    for (const auto& [key, count] : after.records)
        for (unsigned i = before.records[key]; i < count; i++)
            Add(out, totals, key.substr(key.find(' ') + 1),
                key.substr(0, key.find(' ')) + " receives " + key.substr(key.find(' ') + 1));
    for (const auto& [name, seen] : after.seen)
        if (seen > before.seen[name])
            Add(out, totals, "scout", name + " scouts");
    for (const std::string& trade : trades)
        Add(out, totals, "trade", trade);
    for (const auto& [name, vanished] : after.vanished)
        if (vanished && !before.vanished[name])
            Add(out, totals, "vanish", name + " vanishes");
    screens.attacks.clear();
    runner.battles.clear();
    runner.brokenOff.clear();
}

// Sums garrisons and recruits over all lands, adds the current player's campaign while its turn is
// not done, and sums every player's stock slot by slot into treasuries. It copies the current
// market's goods, padded or cut to the treasury size so that both index the same slots.
TurnWatch::Ledger::Ledger(const Session& session)
{
    Player* current = session.GetCurrentPlayer();
    if (Map* map = session.GetMap())
        for (Land* land : map->GetLands())
        {
            troops += land->GetGuard().TotalCount();
            recruited += land->GetRecruited();
        }
    if (current && !current->GetTurnDone())
        troops += current->GetCampaign().TotalCount();
    for (Player* player : session.GetPlayers())
    {
        const Stock& stock = player->GetStock();
        treasuries.resize(stock.Count());
        for (u16 i = 0; i < stock.Count(); i++)
            treasuries[i] += stock.Get(i);
    }
    if (current)
        for (u16 i = 0; i < current->GetMarket().GetGoods().Count(); i++)
            goods.push_back(current->GetMarket().GetGoods().Get(i));
    goods.resize(treasuries.size());
}

std::string TurnWatch::Inline(const String& text)
{
    std::string line = text.CStr() ? text.CStr() : "";
    for (char& c : line)
        if (c == '\n')
            c = ' ';
    return line;
}

// Counts only intelligence entries dated at the current turn counter, so Events reports a scout
// when that count grows.
void TurnWatch::Take(const Session& session, State& state)
{
    if (Map* map = session.GetMap())
        for (Land* land : map->GetLands())
        {
            state.owners[land->GetId().CStr()] = NameOf(Player::OwnerOf(land));
            state.troops[land] = land->GetGuard().TotalCount();
        }
    for (Player* player : session.GetPlayers())
    {
        std::string name = NameOf(player);
        for (Record* record : player->GetRecords())
            state.records[name + " " + record->ClassName()]++;
        unsigned fresh = 0;
        for (u16 i = 0; i < player->GetIntelligence().Count(); i++)
            if (player->GetIntelligence().At(i)->GetTurn() == session.GetTurnCounter())
                fresh++;
        state.seen[name] = fresh;
        state.vanished[name] = player->IsVanished();
    }
}

void TurnWatch::Add(std::vector<std::string>& out, SoakTotals& totals, const std::string& kind,
                    const std::string& line)
{
    out.push_back(line);
    totals.events[kind]++;
}
