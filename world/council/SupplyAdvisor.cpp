/*
 * Works out the treasury's trade for each turn. Assess turns the summary's upkeep and income into
 * the needs. Propose compares the treasury with the council's needs, plans to sell any surplus
 * that fetches a price, and spends the money left over on the shortfalls, limited by the market's
 * goods. The working stocks are members, so each turn reuses them. Every trade gets the same fixed
 * vote.
 */
#include "world/council/SupplyAdvisor.h"

#include "world/council/Council.h"
#include "world/council/CouncilSummary.h"
#include "world/council/TradeProposal.h"
#include "world/economy/Market.h"
#include "world/economy/StockEntry.h"
#include "world/players/Player.h"

SupplyAdvisor::SupplyAdvisor(Council& council) : Advisor(council, "Supply", "SupplyAdvisor") {}

SupplyAdvisor::~SupplyAdvisor() = default;

void SupplyAdvisor::Assess(const CouncilSummary& summary)
{
    const Stock& upkeep = summary.GetUpkeep();
    const Stock& income = summary.GetIncome();
    for (u16 i = 0; i < needs.Count(); i++)
    {
        // The shortfall of each entry, never below 0: upkeep 30 against income 12 needs 18, while
        // income above upkeep needs 0.
        i32 d = i32(upkeep.Get(i)) - i32(income.Get(i));
        needs.Set(i, u16(d > 0 ? d : 0));
    }
}

void SupplyAdvisor::Propose()
{
    // The pool is released before the working stocks are rebuilt and a new proposal is taken from
    // it.
    trades.Release();
    council.GetNeeds(wanted);
    const Stock& treasury = player->GetStock();
    const Market& market = player->GetMarket();
    sell.ClearToWorld();
    buy.ClearToWorld();
    missing.ClearToWorld();
    i32 money = treasury.GetMoney();
    // Entry 0 is money: it is counted through GetMoney and never sold or bought, so both loops
    // start at 1.
    for (u16 i = 1; i < treasury.Count(); i++)
    {
        i32 d = i32(treasury.Get(i)) - i32(wanted.Get(i));
        PriceEntry* price = market.FindPrice(treasury.At(i)->GetResource(), i);
        // A surplus is sold only where the market pays for it; a shortfall is recorded whatever
        // its price.
        if (d < 0)
            missing.Set(i, u16(-d));
        else if (d > 0 && price && price->GetSellPrice() != 0)
        {
            sell.Set(i, u16(d));
            money += d * price->GetSellPrice();
        }
    }

    // One pass over the goods that fall short, while money is left over.
    i32 spare = money - i32(wanted.GetMoney());
    for (u16 i = 1; i < treasury.Count() && spare > 0; i++)
    {
        PriceEntry* price = market.FindPrice(treasury.At(i)->GetResource(), i);
        i32 p = price ? price->GetBuyPrice() : 0;
        if (missing.Get(i) == 0 || p == 0)
            continue;
        i32 q = missing.Get(i);
        // Example: spare 50, price 7 and 10 missing allow 50/7 = 7 units, leaving spare 1, unless
        // the market holds fewer.
        if (spare / p < q)
            q = spare / p;
        if (market.GetGoods().Get(i) < q)
            q = market.GetGoods().Get(i);
        buy.Set(i, u16(q));
        spare -= q * p;
    }

    // No proposal is made when nothing would be sold or bought.
    if (!sell.IsEmpty() || !buy.IsEmpty())
        AddProposal(trades.Take(this, sell, buy), 0, false);
}

i8 SupplyAdvisor::VoteTrade(TradeProposal&)
{
    // Every trade gets this vote, whoever proposed it.
    return 20;
}
