// The player's actions besides the attack: moving the campaign army, robbing and scouting foreign
// lands, recruiting, disbanding, trading at the market and the diplomatic posts.
//
// Every action is the current player's, during its open turn. A refusal changes nothing and
// leaves the turn open; the actions that end the turn do so once, last. The random draws are the
// robbery's and the scouts' (one each), then Army::Spread's for what the scouts saw.

#include "world/players/Player.h"

#include "foundation/Verify.h"
#include "foundation/text/String.h"
#include "foundation/text/TextTemplate.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/economy/Market.h"
#include "world/economy/Quantity.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Land.h"
#include "world/players/PlayerSession.h"
#include "world/players/TurnScratch.h"
#include "world/records/BreakupRecord.h"
#include "world/records/DemandRecord.h"
#include "world/records/GiftRecord.h"
#include "world/records/ProposeAllianceRecord.h"
#include "world/records/ProposePeaceRecord.h"
#include "world/records/RobberyRecord.h"
#include "world/records/WarRecord.h"
#include "world/records/WorldText.h"
#include "world/rules/GameScreens.h"
#include "world/rules/World.h"

#include <cstdlib>

// Each action below starts with this check, so calling one for a player who is not current, or
// whose turn is already marked done, fails the Verify.
void Player::ExpectOwnTurn() const
{
    Verify(IsCurrent() && turnDone == 0);
}

u32 Player::MoveArmyTo(Land* land)
{
    ExpectOwnTurn();
    // Moving onto the land already occupied succeeds at once and spends no moves; a null land is
    // left to CanReach.
    if (land && land == location)
        return 1;
    if (!CanReach(land))
        return 0;
    // CanReach holds the distance within the moves left.
    if (moves > 0)
        moves = i8(moves - land->GetDistance());
    SetLocation(land);
    return 1;
}

u32 Player::Robbery(Land* land)
{
    ExpectOwnTurn();
    // A refusal returns before the random draw, so no number is consumed and the turn stays open.
    if (!MayRob(land))
        return 0;
    Player* victim = OwnerOf(land);

    World* world = World::Current();
    GameScreens* screens = GameScreens::Current();
    // One draw decides success: with a RobberyChance of 30, draws 0 to 29 succeed.
    if (std::rand() % 100 < RobberyChance(land))
    {
        u32 gain = difficulty ? difficulty->GetRobberyGain() : 50;
        // The loot is gain percent of the money per fortress, divided before the multiply: gain
        // 50, money 900, 3 fortresses gives 50 * 300 / 100 = 150; MayRob has made sure the
        // fortress count is nonzero.
        u16 loot = u16(gain * (victim->stock.GetMoney() / victim->CountFortresses()) / 100);
        if (loot > 0)
        {
            stock.SetMoney(AddQuantity(stock.GetMoney(), loot));
            victim->stock.SetMoney(SubtractQuantity(victim->stock.GetMoney(), loot));
            victim->PostRecord(new RobberyRecord(land, loot));
        }
        // A success that takes nothing shows the human the empty message instead of the success
        // box.
        if (human && loot > 0)
        {
            String text;
            TextTemplate::Fill(text, WorldText("RobberySuccess"), loot);
            if (screens)
            {
                screens->RefreshStock();
                (void)screens->RunMessageBox(WorldText("RobberyTitle"), text.CStr(), nullptr, 0);
            }
        }
        else if (human && world)
            (void)world->ShowMessage("RobberyEmpty", 0);
    }
    else if (human && world)
        (void)world->ShowMessage("RobberyFailure", 0);
    // Any permitted attempt ends the turn, whether it succeeded, found nothing or failed.
    EndTurn();
    return 1;
}

u32 Player::Scout(Land* land)
{
    ExpectOwnTurn();
    // A land with a fortress cannot be scouted; a failed draw also returns 0 and leaves the turn
    // open, though the draw is spent.
    if (!land || land->GetFortress())
        return 0;
    if (std::rand() % 100 >= ScoutChance(land))
        return 0;
    Army& seen = Scratch().seen;
    seen = land->GetGuard();
    // The better the spy skill, the less the seen guard is blurred: LevelOf 1 spreads by 20,
    // LevelOf 4 by 5.
    seen.Spread(u8((5 - Skills::LevelOf(skills.GetSpy())) * 5));
    return intelligence.Record(land, seen, IntelList::CurrentTurnMark) ? 1 : 0;
}

u32 Player::Recruit(const Army& army, Land* land)
{
    ExpectOwnTurn();
    // A null land means recruiting into the campaign army at the current location; only this case
    // ends the turn.
    bool campaignArmy = land == nullptr;
    if (campaignArmy)
        land = location;
    Stock cost = army.CostSum();
    u16 count = army.TotalCount();
    // Refused without a land, when the stock cannot pay the summed cost, or when the army
    // outnumbers the land's population.
    if (!land || !stock.Covers(cost) || count > land->GetPopulation())
        return 0;
    stock.Subtract(cost);
    (campaignArmy ? campaign : land->GetRecruits()).Add(army);
    // Recruits leave the land's population and are added to its running recruited tally.
    ChangePopulation(*land, -i32(count));
    land->SetRecruited(AddQuantity(land->GetRecruited(), count));
    if (campaignArmy)
        EndTurn();
    return 1;
}

u32 Player::Disband()
{
    ExpectOwnTurn();
    // The soldiers rejoin the current land's population; without a location nobody is returned,
    // yet the scrap value is still credited, and the turn stays open.
    if (location)
        ChangePopulation(*location, campaign.TotalCount());
    stock.Add(campaign.ScrapSum());
    campaign.Clear();
    return 1;
}

bool Player::MayRob(const Land* land) const
{
    // The loot is the money kept in one of the victim's fortresses: a land without owner or
    // fortress has none to rob.
    Player* victim = land ? OwnerOf(land) : nullptr;
    // Checking the fortress count here keeps Robbery's per-fortress division from dividing by
    // zero.
    if (!victim || victim == this || !land->GetFortress() || victim->CountFortresses() == 0)
        return false;
    DiplomacyLevel* level = GetRelationLevel(this, victim);
    return level && level->AllowsRobbery();
}

u32 Player::Trade(const Stock& sell, const Stock& buy)
{
    ExpectOwnTurn();
    return Exchange(sell, buy);
}

u32 Player::Exchange(const Stock& sell, const Stock& buy)
{
    // The trade is worked out on copies and kept only when every part of it is possible.
    Stock& treasury = Scratch().treasury;
    // Treasury and goods are scratch copies; the real stock and market goods are replaced only
    // after the whole projection succeeds, so one failing item leaves both untouched.
    Stock& goods = Scratch().goods;
    if (!ProjectTrade(sell, buy, treasury, goods))
        return 0;
    stock = treasury;
    market->GetGoods() = goods;
    return 1;
}

bool Player::ProjectTrade(const Stock& sell, const Stock& buy, Stock& treasury, Stock& goods) const
{
    // Money (entry 0) is never traded.
    if (!market)
        return false;
    treasury = stock;
    goods = market->GetGoods();
    // Sales run before purchases, so their proceeds pay for the buys of the same trade: selling 10
    // at a sell price of 3 adds 30 money.
    for (u16 i = 1; i < sell.Count(); i++)
    {
        u16 quantity = sell.Get(i);
        if (quantity == 0)
            continue;
        if (quantity > treasury.Get(i))
            return false;
        // An item without a price entry still moves but earns nothing; when bought below, it
        // likewise costs nothing.
        PriceEntry* price = market->FindPrice(sell.At(i)->GetResource(), i);
        treasury.SetMoney(
            AddQuantity(treasury.GetMoney(), u32(quantity) * (price ? price->GetSellPrice() : 0)));
        treasury.Set(i, u16(treasury.Get(i) - quantity));
        goods.Set(i, AddQuantity(goods.Get(i), quantity));
    }
    for (u16 i = 1; i < buy.Count(); i++)
    {
        u16 quantity = buy.Get(i);
        if (quantity == 0)
            continue;
        PriceEntry* price = market->FindPrice(buy.At(i)->GetResource(), i);
        u32 cost = u32(quantity) * (price ? price->GetBuyPrice() : 0);
        // Buying is limited by the market's goods and by the money left after the sales.
        if (quantity > goods.Get(i) || cost > treasury.GetMoney())
            return false;
        treasury.SetMoney(u16(treasury.GetMoney() - cost));
        treasury.Set(i, AddQuantity(treasury.Get(i), quantity));
        goods.Set(i, u16(goods.Get(i) - quantity));
    }
    return true;
}

u32 Player::Post(Player* other, Record* record)
{
    // Shared tail of the diplomatic actions: it does not check the turn itself, so callers do
    // before building the record; it hands the record to the other player and ends the turn.
    other->PostRecord(record);
    EndTurn();
    return 1;
}

u32 Player::ProposeAlliance(Player* other)
{
    ExpectOwnTurn();
    Relation* relation = GetRelation(this, other);
    World* world = World::Current();
    DiplomacyLevel* alliance = world ? world->GetAllianceLevel() : nullptr;
    // An alliance is offered only once the relation's rating has reached the world's alliance
    // minimum.
    if (!relation || !alliance || relation->GetRating() < alliance->GetMinimum())
        return 0;
    return Post(other, new ProposeAllianceRecord(this));
}

u32 Player::Breakup(Player* other)
{
    ExpectOwnTurn();
    if (!GetRelation(this, other))
        return 0;
    return Post(other, new BreakupRecord(this));
}

u32 Player::ProposePeace(Player* other)
{
    ExpectOwnTurn();
    if (!GetRelation(this, other))
        return 0;
    return Post(other, new ProposePeaceRecord(this));
}

u32 Player::DeclareWar(Player* other)
{
    ExpectOwnTurn();
    if (!GetRelation(this, other))
        return 0;
    return Post(other, new WarRecord(this));
}

u32 Player::Gift(Player* other, u16 amount)
{
    ExpectOwnTurn();
    if (!GetRelation(this, other) || amount > stock.GetMoney())
        return 0;
    // The gift leaves the stock before the record is posted; the check above keeps the subtraction
    // from going below zero.
    stock.SetMoney(u16(stock.GetMoney() - amount));
    return Post(other, new GiftRecord(this, amount));
}

u32 Player::Demand(Player* other, u16 amount)
{
    ExpectOwnTurn();
    if (!GetRelation(this, other))
        return 0;
    return Post(other, new DemandRecord(this, amount));
}
