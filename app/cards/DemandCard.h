#pragma once

// A demand for tribute (record "DemandCard"): the sender, how the two stand and the amount, with
// "DemandLabel" while it waits and "AcceptLabel" once paid. A tap on an open demand asks
// "DemandConfirm" (or tells "DemandNoMoney" when the player holds less than the amount) and on yes
// pays it (DemandRecord::Accept), shows it paid and has the map screen show the new treasury. A paid
// demand leads to the diplomacy dialog; a demand from a player who has left the game does nothing.

#include "app/cards/MoneyCard.h"

class DemandRecord;
class Label;

class DemandCard : public MoneyCard
{
public:
    static constexpr const char* RecordName = "DemandCard";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    DemandCard(Frame* parent, DemandRecord& record);
    ~DemandCard() override;

    void BindChildren() override;
    void Activate() override;

private:
    // "DemandLabel" or "AcceptLabel", by the demand's state.
    void ShowState();

    DemandRecord& demand;
    Label* demandLabel = nullptr;
    Label* acceptLabel = nullptr;
};
