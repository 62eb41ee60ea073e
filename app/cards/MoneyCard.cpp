#include "app/cards/MoneyCard.h"

#include "app/panels/SuppliesInfo.h"

const BoundChild MoneyCard::BoundChildren[] = {
    {"Money", false},
};

const ChildBindings MoneyCard::Bindings(BoundChildren, &DiplomacyCard::Bindings);

MoneyCard::MoneyCard(Frame* parent, const Node* cardRecord, DiplomacyRecord& record, u16 amount,
                     const ChildBindings& bindings)
    : DiplomacyCard(parent, cardRecord, record, bindings)
{
    money.SetMoney(amount);
    if (auto* panel = Child<SuppliesInfo>("Money"))
        panel->SetStock(&money);
}

MoneyCard::~MoneyCard() = default;
