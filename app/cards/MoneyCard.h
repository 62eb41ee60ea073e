#pragma once

// A diplomatic card about an amount of money: a stock of its own holds the amount as money
// (entry 0) and "Money" shows it. The base of the gift, demand and demand-answer cards; a tap opens
// the diplomacy dialog unless a subclass answers it.

#include "app/cards/DiplomacyCard.h"
#include "world/economy/Stock.h"

class SuppliesInfo;

class MoneyCard : public DiplomacyCard
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    MoneyCard(Frame* parent, const Node* cardRecord, DiplomacyRecord& record, u16 amount);
    ~MoneyCard() override;

    void BindChildren() override;

    const Stock& GetMoney() const { return money; }

private:
    Stock money;
    SuppliesInfo* moneyInfo = nullptr;
};
