/*
 * A MoneyCard for a tribute demand. ShowState shows "DemandLabel" or "AcceptLabel" according to
 * the record's answered flag. Activate opens diplomacy for an answered demand; for an open one it
 * checks the player's money, asks for confirmation and pays through DemandRecord::Accept.
 */
#include "app/cards/DemandCard.h"

#include "app/MapScreenHook.h"
#include "ui/controls/Label.h"
#include "world/players/Player.h"
#include "world/records/DemandRecord.h"

const BoundChild DemandCard::BoundChildren[] = {
    OptionalChild<&DemandCard::demandLabel>("DemandLabel"),
    OptionalChild<&DemandCard::acceptLabel>("AcceptLabel"),
};

const ChildBindings DemandCard::Bindings(BoundChildren, &MoneyCard::Bindings);

DemandCard::DemandCard(Frame* parent, DemandRecord& record)
    : MoneyCard(parent, FindCardRecord(RecordName), record, record.GetAmount()), demand(record)
{
}

DemandCard::~DemandCard() = default;

void DemandCard::BindChildren()
{
    MoneyCard::BindChildren();
    ShowState();
}

void DemandCard::ShowState()
{
    // During the turn a demand is answered only by its payment.
    const bool paid = demand.IsAnswered() != 0;
    if (demandLabel)
        demandLabel->SetVisible(!paid);
    if (acceptLabel)
        acceptLabel->SetVisible(paid);
}

void DemandCard::Activate()
{
    if (demand.IsAnswered())
    {
        OpenDiplomacy();
        return;
    }
    Player* receiver = CurrentPlayer();
    if (!receiver || IsSenderGone())
        return;
    // The money check comes before the question, so a player holding 40 against a demand of 50
    // gets "DemandNoMoney" and is never asked.
    if (receiver->GetStock().GetMoney() < demand.GetAmount())
    {
        (void)ShowMessage("DemandNoMoney", 0);
        return;
    }
    // Stops when the player answers no or when Accept returns anything but 1; only after a payment
    // does the card change and the map screen's stock refresh.
    if (!ShowMessage("DemandConfirm", 1) || demand.Accept(*receiver) != 1)
        return;
    ShowState();
    // Without a map screen, the card still shows the demand as paid, but no stock display is
    // refreshed.
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->RefreshStock();
}
