/*
 * Holds the amount as money in the card's own stock, set at construction, and hands a pointer to
 * that stock to "Money" when bound. The stock is a member, so it lives exactly as long as the
 * card.
 */
#include "app/cards/MoneyCard.h"

#include "app/panels/SuppliesInfo.h"

const BoundChild MoneyCard::BoundChildren[] = {
    OptionalChild<&MoneyCard::moneyInfo>("Money"),
};

const ChildBindings MoneyCard::Bindings(BoundChildren, &DiplomacyCard::Bindings);

MoneyCard::MoneyCard(Frame* parent, const Node* cardRecord, DiplomacyRecord& record, u16 amount)
    : DiplomacyCard(parent, cardRecord, record)
{
    money.SetMoney(amount);
}

MoneyCard::~MoneyCard() = default;

void MoneyCard::BindChildren()
{
    DiplomacyCard::BindChildren();
    if (moneyInfo)
        moneyInfo->SetStock(&money);
}
