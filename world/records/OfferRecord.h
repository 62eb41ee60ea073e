#pragma once

// An offer that, once accepted, sets the relation of the two players to the level its acceptance
// carries: an alliance or peace. A computer receiver weighs it at its turn start; a person accepts
// it on its card. Accepting sets the level at once, refreshes what the receiver shares with its
// partners and sends the acceptance back; an offer still unanswered when the receiver's turn ends
// sends the rejection. An offer is answered at most once.
//
// Stored form: DiplomacyRecord's, then answered (u8).

#include "world/records/DiplomacyRecord.h"

class OfferRecord : public DiplomacyRecord
{
public:
    OfferRecord(const char* className, Player* sender);
    OfferRecord(u32 id, LoadTag tag);
    ~OfferRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    // Rejects an unanswered offer.
    void EndTurn(Player& receiver) override;

    // Accepts the offer for the receiver, the current player. 1 when accepted; 0 (nothing
    // changes) when the offer was answered already, there is no sender or relation, the world
    // lacks the level, or the offer may not be accepted now.
    u8 Accept(Player& receiver);

    u8 IsAnswered() const { return answered; }

protected:
    // Whether the receiver may accept, beyond an open offer between related players.
    virtual bool MayAccept(Player& receiver) const;
    // The answers sent back, from the receiver; the acceptance carries the new level.
    virtual DiplomacyRecord* MakeAcceptance(Player& receiver) const = 0;
    virtual DiplomacyRecord* MakeRejection(Player& receiver) const = 0;

private:
    u8 answered = 0;
};
