#include "app/cards/OfferCard.h"

#include "ui/controls/Label.h"
#include "world/players/Player.h"
#include "world/records/OfferRecord.h"
#include "world/records/WorldText.h"

const BoundChild OfferCard::BoundChildren[] = {
    OptionalChild<&OfferCard::infoLabel>("InfoLabel"),
};

const ChildBindings OfferCard::Bindings(BoundChildren, &DiplomacyCard::Bindings);

OfferCard::OfferCard(Frame* parent, const char* recordName, OfferRecord& record, const char* confirmKey,
                     const char* acceptedKey)
    : DiplomacyCard(parent, FindCardRecord(recordName), record), offer(record), confirmKey(confirmKey),
      acceptedKey(acceptedKey)
{
}

OfferCard::~OfferCard() = default;

void OfferCard::BindChildren()
{
    DiplomacyCard::BindChildren();
    // A report built again after the answer shows the offer as accepted (an offer is answered
    // during the turn only by its acceptance).
    if (infoLabel && offer.IsAnswered())
        infoLabel->SetCaption(WorldText(acceptedKey));
}

const char* OfferCard::Refusal(Player&) const
{
    return nullptr;
}

void OfferCard::Activate()
{
    if (offer.IsAnswered())
    {
        OpenDiplomacy();
        return;
    }
    Player* receiver = CurrentPlayer();
    if (!receiver || IsSenderGone())
        return;
    if (const char* refusal = Refusal(*receiver))
    {
        (void)ShowMessage(refusal, 0);
        return;
    }
    if (!ShowMessage(confirmKey, 1))
        return;
    if (offer.Accept(*receiver) == 1)
    {
        if (infoLabel)
            infoLabel->SetCaption(WorldText(acceptedKey));
        return;
    }
    // Something changed between the question and the answer: say why when it can be told.
    if (const char* refusal = Refusal(*receiver))
        (void)ShowMessage(refusal, 0);
}
