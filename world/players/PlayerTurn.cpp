// The player's turn: the economy of its start, the hand-back of troops at its end, automatic
// trade, the supply of fortresses and the stationing of troops.
//
// A turn start draws random numbers only in the incident step, one draw per own land in list
// order, so a turn started from the same state with the same seed gives the same result. With a
// System installed the turn start reseeds from the clock first; headless, the caller's seed holds.

#include "world/players/Player.h"

#include "foundation/memory/Heap.h"
#include "foundation/settings/System.h"
#include "world/diplomacy/Alteration.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/economy/Market.h"
#include "world/economy/Quantity.h"
#include "world/economy/Resource.h"
#include "world/fortress/Fortress.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/players/PlayerSession.h"
#include "world/players/TurnScratch.h"
#include "world/records/StockRecord.h"
#include "world/rules/GameScreens.h"
#include "world/rules/World.h"

#include <cstdlib>

namespace
{

// The repair of a fortress never exceeds what one byte counts.
constexpr u32 MaxRepair = 0xFF;

} // namespace

// Runs the turn start in a fixed order. The market is refreshed before AutoTrade reads its prices,
// and income enters the stock before trade and upkeep take from it. Fortresses are supplied before
// the stock record is made, and record hooks run last, after the moves and distances are set. Turn
// 1 skips income, trade, upkeep, incidents and the record.
void Player::StartTurn()
{
    if (System* system = System::Current())
    {
        system->ResetIdle();
        system->Init();
    }
    UpdateMarket();

    TurnScratch& work = Scratch();
    Stock& income = work.income;
    Stock& paidUpkeep = work.paidUpkeep;
    Stock& sold = work.sold;
    Stock& bought = work.bought;
    Stock& alloc = work.alloc;
    income.ClearToWorld();
    paidUpkeep.ClearToWorld();
    sold.ClearToWorld();
    bought.ClearToWorld();
    alloc.ClearToWorld();
    bool laterTurn = CurrentTurn() > 1;
    if (laterTurn)
    {
        SumStocks(income);
        stock.Add(income);
        stock.ClampToMaximum();
        AutoTrade(sold, bought);
        GetArmyUpkeep(work.upkeep, work.forces);
        // Upkeep is paid from what the stock can give. paidUpkeep ends as the stock before minus
        // after, and shortage as the upkeep minus that. With 30 held, 50 owed and the stock left
        // at 0, 30 is paid and 20 is short.
        shortage = work.upkeep;
        paidUpkeep = stock;
        stock.Subtract(shortage);
        paidUpkeep.Subtract(stock);
        shortage.Subtract(paidUpkeep);
        StrikeIncidents();
    }

    for (Land* land : lands)
        land->Grow();

    if (PlayerSession* session = PlayerSession::Current())
    {
        for (u16 i = 0; i < session->RelationCount(); i++)
        {
            Relation* relation = session->RelationAt(i);
            if (relation && relation->Involves(this) && relation->GetLevel())
                relation->AddRating(relation->GetLevel()->GetAlteration().GetTurn());
        }
    }

    // Troops on campaign are drawn from the location's guard for the turn, and EndTurn hands them
    // back. The campaign becomes before minus after, which is the number actually removed.
    if (location)
    {
        Army& garrison = location->GetGuard();
        for (u16 i = 0; i < campaign.Count(); i++)
        {
            u16 before = garrison.Get(i);
            u16 after = SubtractQuantity(before, campaign.Get(i));
            garrison.Set(i, after);
            campaign.Set(i, u16(before - after));
        }
    }
    // Cleared here so that EndTurn, which returns at once while this is set, runs once for this
    // turn.
    turnDone = 0;

    // alloc keeps the stock from before supply, so after the subtraction it holds what the
    // fortresses took. Class 1 is supplied first and gets the first claim on the stock.
    alloc = stock;
    SupplyFortresses(1);
    SupplyFortresses(0);
    alloc.Subtract(stock);

    if (laterTurn)
    {
        // The record goes to the front of the list and gets its holder only when AdoptAt returns
        // it.
        if (StockRecord* record =
                records.AdoptAt(0, new StockRecord(income, sold, bought, paidUpkeep, alloc)))
            record->SetHolder(this);
    }

    RepairFortresses();
    moves = difficulty ? difficulty->GetMoves() : -1;
    intelligence.Refresh(*this);
    ComputeDistances();

    // A record's hook may post records to other players, never to this one; the count is read
    // again after each record all the same.
    for (u16 i = 0; i < records.Count(); i++)
        records.At(i)->StartTurn(*this);

    if (GameScreens* screens = GameScreens::Current())
        screens->BeginTurn();
}

// A second call in the same turn does nothing. Recruits and the campaign join the guards before
// the record hooks run, and each record is deleted only after its hook. An unanswered demand
// therefore sends its rejection before it goes.
void Player::EndTurn()
{
    if (turnDone)
        return;
    score.StampTurn(CurrentTurn());
    for (Land* land : lands)
        land->GetGuard().Add(land->GetRecruits());
    if (location)
        location->GetGuard().Add(campaign);
    turnDone = 1;

    for (u16 i = 0; i < records.Count(); i++)
        records.At(i)->EndTurn(*this);
    records.DeleteAll();

    if (GameScreens* screens = GameScreens::Current())
        screens->DisableMapScreen();
    if (PlayerSession* session = PlayerSession::Current())
        session->SetTurnEnded();
}

// Each own land gets one draw between 0 and the larger of 100 and the summed likelihoods. A draw
// below the sum picks the type under whose running total it falls. With likelihoods 10 and 20, a
// draw of 25 passes the first (25-10=15) and falls in the second (15-20<0). A sum over 100 always
// strikes.
void Player::StrikeIncidents()
{
    World* world = World::Current();
    if (!world)
        return;
    const ObjectList<IncidentType>& types = world->GetIncidents();
    // A revolt takes its land out of `lands`: the walk goes over a copy.
    PointerArray<Land>& walk = Scratch().walk;
    if (!walk.Items().Assign(lands.Items()))
        return;
    for (Land* land : walk)
    {
        // Skips lands this player no longer owns, such as one lost earlier in the same walk.
        if (OwnerOf(land) != this)
            continue;
        i32 total = 0;
        for (IncidentType* type : types)
            total += type->Likelihood(*land);
        i32 draw = std::rand() % (total > 100 ? total : 100);
        if (draw >= total)
            continue;
        for (IncidentType* type : types)
        {
            draw -= type->Likelihood(*land);
            if (draw < 0)
            {
                type->Apply(*land);
                break;
            }
        }
    }
}

// Computes (construction + 5) * 5 * population / average, held to 1..255. Construction 3,
// population 200 and average 100 give 8*5*200/100 = 80. An average of 0 counts as 1, and a result
// of 0 becomes 1.
u8 Player::RepairAmount(u8 construction, u16 population, u32 average)
{
    u32 amount = (u32(construction) + 5) * 5 * population / (average ? average : 1);
    if (amount > MaxRepair)
        return u8(MaxRepair);
    return u8(amount == 0 ? 1 : amount);
}

u8 Player::RepairRate(const Land* land) const
{
    Map* map = Map::Current();
    // The map's mean population per land; 0 without a map or lands.
    u32 average = map && map->GetLandsCount() ? map->GetPopulation() / map->GetLandsCount() : 0;
    return RepairAmount(Skills::LevelOf(skills.GetConstruction()), land ? land->GetPopulation() : 0, average);
}

void Player::RepairFortresses()
{
    for (Land* land : lands)
        if (Fortress* fortress = land->GetFortress())
            fortress->Repair(RepairRate(land));
}

// Starts from the black market and adds the production of each land that is unowned or whose owner
// has a trade pact with this player. The player's own lands add nothing.
void Player::UpdateMarket()
{
    Map* map = Map::Current();
    u8 trade = Skills::LevelOf(skills.GetTrade());
    // The map's black market is read in place; only a game without a map starts from nothing.
    if (map)
        market->BeginUpdate(map->GetBlackMarket(), trade);
    else
        market->BeginUpdate(Stock(), trade);
    if (map)
    {
        for (Land* land : map->GetLands())
        {
            if (land->GetOwner() == this)
                continue;
            DiplomacyLevel* level = land->GetOwner() ? GetRelationLevel(this, OwnerOf(land)) : nullptr;
            if (!land->GetOwner() || (level && level->HasTradePact()))
                market->AddProduction(land->GetProduction());
        }
    }
    market->FinishUpdate(trade, difficulty ? difficulty->GetExtraPrice() : 0);
}

void Player::AutoTrade(Stock& sold, Stock& bought)
{
    sold.Clear();
    bought.Clear();
    // sold and bought stay empty unless the option is on and at least one sell or buy class is
    // chosen.
    if (!Option(AutoTradeOption))
        return;
    bool sellUpkeep = Option(SellUpkeepOption);
    bool sellInputs = Option(SellInputsOption);
    bool sellArmor = Option(SellArmorOption);
    bool buyUpkeep = Option(BuyUpkeepOption);
    bool buyInputs = Option(BuyInputsOption);
    if (!sellUpkeep && !sellInputs && !sellArmor && !buyUpkeep && !buyInputs)
        return;

    TurnScratch& work = Scratch();
    Stock& need = work.need;
    // The need is the army upkeep, plus the fortresses' missing stock when inputs are bought.
    GetArmyUpkeep(need, work.forces);
    if (buyInputs)
    {
        SumFortressStock(work.fortressNeed);
        need.Add(work.fortressNeed);
    }
    Stock& surplus = work.surplus;
    Stock& missing = work.missing;
    surplus.ClearToWorld();
    missing.ClearToWorld();
    // Entry 0 is left out of both loops. A resource whose purpose is not upkeep, inputs or armor
    // is never traded, and armor is only sold.
    for (u16 i = 1; i < stock.Count(); i++)
    {
        Resource* resource = stock.At(i)->GetResource();
        SupplyPurpose purpose = resource ? resource->GetPurpose() : spUniversal;
        i32 difference = i32(stock.Get(i)) - i32(need.Get(i));
        if (difference < 0 && ((purpose == spUpkeep && buyUpkeep) || (purpose == spInputs && buyInputs)))
            missing.Set(i, u16(-difference));
        if (difference > 0 && ((purpose == spUpkeep && sellUpkeep) || (purpose == spInputs && sellInputs) ||
                               (purpose == spArmor && sellArmor)))
            surplus.Set(i, u16(difference));
    }

    // The funds are what the treasury will hold after selling, which stops at 65535.
    i32 funds = stock.GetMoney();
    for (u16 i = 1; i < stock.Count(); i++)
    {
        PriceEntry* price = market->FindPrice(stock.At(i)->GetResource(), i);
        if (surplus.Get(i) == 0 || !price || price->GetSellPrice() == 0)
            continue;
        sold.Set(i, surplus.Get(i));
        funds += i32(surplus.Get(i)) * price->GetSellPrice();
    }
    if (funds > MaxQuantity)
        funds = MaxQuantity;

    // The money needed for upkeep is kept back from the budget. Purchases go in index order while
    // the budget lasts, each limited by the shortfall, what the budget affords and the market's
    // goods. A budget of 100 at price 30 with 5 missing buys 3 and leaves 10.
    i32 budget = funds - need.GetMoney();
    for (u16 i = 1; i < stock.Count() && budget > 0; i++)
    {
        PriceEntry* price = market->FindPrice(stock.At(i)->GetResource(), i);
        if (missing.Get(i) == 0 || !price || price->GetBuyPrice() == 0)
            continue;
        i32 count = missing.Get(i);
        i32 affordable = budget / price->GetBuyPrice();
        if (affordable < count)
            count = affordable;
        if (market->GetGoods().Get(i) < count)
            count = market->GetGoods().Get(i);
        bought.Set(i, u16(count));
        budget -= count * price->GetBuyPrice();
    }

    if (!sold.IsEmpty() || !bought.IsEmpty())
        (void)Exchange(sold, bought);
}

// Splits the stock among this class's fortresses in proportion to their missing stock, using the
// treasury as it stood before the class took anything. 10 held against needs of 6 and 9 gives
// 10*6/15 = 4 and 10*9/15 = 6. Each share is at least 1 and at most what is left, so the last
// fortresses in the list may get less.
void Player::SupplyFortresses(u8 priority)
{
    u16 count = stock.Count();
    if (count == 0)
        return;
    // The outstanding needs of this priority class, summed in 32 bits, the treasury as it stood
    // before the class took anything, and one fortress's need. A world's few resources fit the
    // storage on the stack; only a world of very many takes it from the heap.
    constexpr u16 OnStack = 32;
    u32 totalsOnStack[OnStack];
    u16 snapshotOnStack[OnStack];
    u16 needOnStack[OnStack];
    u32* totals = totalsOnStack;
    u16* snapshot = snapshotOnStack;
    u16* need = needOnStack;
    void* onHeap = nullptr;
    if (count > OnStack)
    {
        // One block holds count u32 totals, then the snapshot and the need as u16 arrays. Without
        // it, no fortress is supplied.
        onHeap = FrameworkAlloc(u32(count) * (sizeof(u32) + 2 * sizeof(u16)));
        if (!onHeap)
            return;
        totals = static_cast<u32*>(onHeap);
        snapshot = reinterpret_cast<u16*>(totals + count);
        need = snapshot + count;
    }
    for (u16 i = 0; i < count; i++)
        totals[i] = 0;
    auto takes = [priority](const Fortress* fortress)
    { return fortress && fortress->GetSupplied() && fortress->GetPriority() == priority; };
    for (Land* land : lands)
    {
        if (!takes(land->GetFortress()))
            continue;
        land->GetFortress()->GetMissing(need, count);
        for (u16 i = 0; i < count; i++)
            totals[i] += need[i];
    }

    for (u16 i = 0; i < count; i++)
        snapshot[i] = stock.Get(i);
    for (Land* land : lands)
    {
        Fortress* fortress = land->GetFortress();
        if (!takes(fortress))
            continue;
        fortress->GetMissing(need, count);
        for (u16 i = 0; i < count; i++)
        {
            u16 wanted = need[i];
            u16 left = stock.Get(i);
            if (wanted == 0 || left == 0 || totals[i] == 0)
                continue;
            u32 share = u32(snapshot[i]) * wanted / totals[i];
            u32 give = share < wanted ? share : wanted;
            if (give == 0)
                give = 1;
            if (give > left)
                give = left;
            fortress->GetStock().Set(i, AddQuantity(fortress->GetStock().Get(i), give));
            stock.Set(i, u16(left - give));
        }
    }
    if (onHeap)
        FrameworkFree(onHeap);
}

// Moves troops between the campaign and the guard until the guard matches the army for each type.
// Raising the guard is limited by the campaign's troops, and lowering it by the campaign's room
// below MaxQuantity. Target 10, guard 4 and campaign 3 leave the guard at 7 and return 0.
u8 Player::SetGarrison(const Army& army)
{
    if (!location)
        return 0;
    Army& garrison = location->GetGuard();
    u8 reached = 1;
    for (u16 i = 0; i < campaign.Count(); i++)
    {
        u16 target = army.Get(i);
        u16 held = garrison.Get(i);
        u16 free = campaign.Get(i);
        if (target > held)
        {
            u16 wanted = u16(target - held);
            u16 paid = wanted < free ? wanted : free;
            campaign.Set(i, u16(free - paid));
            garrison.Set(i, u16(held + paid));
            if (paid < wanted)
                reached = 0;
        }
        else
        {
            u16 surplus = u16(held - target);
            u16 room = u16(MaxQuantity - free);
            u16 moved = surplus < room ? surplus : room;
            campaign.Set(i, u16(free + moved));
            garrison.Set(i, u16(held - moved));
            if (moved < surplus)
                reached = 0;
        }
    }
    return reached;
}
