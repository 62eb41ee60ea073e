#pragma once

// An offer of peace. A computer receiver weighs it at its turn start; a person accepts it on its
// card. Accepting sets the relation to the level "Hostile" at once and sends an AcceptPeaceRecord
// back; an offer still unanswered when the receiver's turn ends sends a RejectPeaceRecord. An
// offer is answered at most once.
//
// Stored form: DiplomacyRecord's, then answered (u8).

#include "world/records/DiplomacyRecord.h"

class ProposePeaceRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "ProposePeaceRecord";

    explicit ProposePeaceRecord(Player* sender);
    ProposePeaceRecord(u32 id, LoadTag tag);
    ~ProposePeaceRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    // A computer receiver weighs the offer; nothing for a person.
    void StartTurn(Player& receiver) override;
    // Rejects an unanswered offer.
    void EndTurn(Player& receiver) override;

    // Accepts the offer for the receiver, the current player: the relation becomes "Hostile", the
    // receiver's shared knowledge is refreshed and the sender is answered. 1 when accepted; 0
    // (nothing changes) when the offer was answered already or there is no sender or relation.
    u8 Accept(Player& receiver);

    u8 IsAnswered() const { return answered; }

private:
    u8 answered = 0;
};
