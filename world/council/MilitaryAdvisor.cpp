/*
 * Builds one recruitment plan per assessment by drawing random unit types until upkeep or cost
 * limits are reached, and proposes it as a single final recruitment.
 */
#include "world/council/MilitaryAdvisor.h"

#include "world/council/CouncilSummary.h"
#include "world/council/RecruitProposal.h"
#include "world/economy/Market.h"
#include "world/military/UnitType.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

#include <cstdlib>

MilitaryAdvisor::MilitaryAdvisor(Council& council) : Advisor(council, "Military", "MilitaryAdvisor") {}

MilitaryAdvisor::~MilitaryAdvisor() = default;

void MilitaryAdvisor::Assess(const CouncilSummary& summary)
{
    needs.Clear();
    plan.Clear();
    World* world = World::Current();
    // types is the number of slots in the plan; the random draw below picks among them.
    u16 types = plan.Count();
    if (!world || types == 0)
        return;
    // A world whose only unit type is the elite one leaves nothing to recruit.
    bool recruitable = false;
    for (u16 i = 0; i < types; i++)
        recruitable = recruitable || plan.At(i)->GetUnitType() != world->GetEliteType();
    if (!recruitable)
        return;

    const Market& market = player->GetMarket();
    // The reserve is a fifth of the stock plus the income: 500 money and 50 income give 150,
    // valued at its sale price.
    reserve = player->GetStock();
    reserve.Divide(5);
    reserve.Add(summary.GetIncome());
    upkeep = summary.GetUpkeep();
    // The reserve stays as it is while the plan grows, and the needs' cost changes only with them.
    u16 reserveValue = market.SaleValue(reserve);
    if (market.PurchaseCost(upkeep) > reserveValue)
        return;

    u16 budget = market.SaleValue(player->GetStock());
    u16 n = player->RecruitLimit(nullptr, true);
    available = player->GetStock();
    u16 needsCost = market.PurchaseCost(needs);
    // Each draw adds the type's upkeep and stops once buying the upkeep reaches the reserve or the
    // needs reach half the stock's value. A drawn elite type is skipped without using up a draw,
    // and a soldier the stock cannot pay yet still adds its cost to the needs.
    while (n > 0)
    {
        u16 index = u16(std::rand() % types);
        UnitType* type = plan.At(index)->GetUnitType();
        if (type == world->GetEliteType())
            continue;
        upkeep.Add(type->GetUpkeep());
        if (market.PurchaseCost(upkeep) >= reserveValue || needsCost >= budget / 2)
            break;
        if (type->GetCost().IsWithin(available))
        {
            plan.Set(index, u16(plan.Get(index) + 1));
            available.Subtract(type->GetCost());
        }
        needs.Add(type->GetCost());
        needsCost = market.PurchaseCost(needs);
        n--;
    }

    if (plan.TotalCount() < 5)
    {
        plan.Clear();
        return;
    }
    // What is left in needs is the unpaid cost plus the upkeep beyond the reserve.
    needs.Add(upkeep);
    needs.Subtract(reserve);
}

void MilitaryAdvisor::Propose()
{
    recruits.Release();
    if (!plan.IsEmpty())
        AddProposal(recruits.Take(this, plan), 0, false);
}

i8 MilitaryAdvisor::VoteRecruit(RecruitProposal& proposal)
{
    return proposal.GetArmy().TotalCount() <= 10 ? 10 : 20;
}
