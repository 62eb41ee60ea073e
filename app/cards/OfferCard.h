#pragma once

// An offer of alliance or peace that waits for the player's answer on its card. A tap on an
// open offer asks the question of its kind and, on yes, accepts it (OfferRecord::Accept); only
// when the acceptance went through does "InfoLabel" say so. Refused, the offer stays open and a
// notice tells why when it can be told: "CantAllyTwice" (the player has an ally already) or
// "SenderAllied" (the sender has sworn to another). An answered offer, shown accepted, leads to
// the diplomacy dialog; an offer from a player who has left the game does nothing.

#include "app/cards/DiplomacyCard.h"

class Label;
class OfferRecord;

class OfferCard : public DiplomacyCard
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    ~OfferCard() override;

    void BindChildren() override;
    // The answer described above.
    void Activate() override;

    Label* InfoLabel() const { return infoLabel; }

protected:
    // `confirmKey` names the world's question, `acceptedKey` the "World" text of an acceptance.
    OfferCard(Frame* parent, const char* recordName, OfferRecord& record, const char* confirmKey,
              const char* acceptedKey);

    // The notice that tells why the player may not accept now; null when nothing stands against it.
    virtual const char* Refusal(Player& receiver) const;

private:
    OfferRecord& offer;
    const char* confirmKey;
    const char* acceptedKey;
    Label* infoLabel = nullptr;
};
