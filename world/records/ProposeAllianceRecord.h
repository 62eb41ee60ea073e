#pragma once

// An offer of alliance. A computer receiver weighs it at its turn start; a person accepts it on
// its card. Accepting makes the two allies at once and sends an AcceptAllianceRecord back; an
// offer still unanswered when the receiver's turn ends sends a RejectAllianceRecord. An offer is
// answered at most once.
//
// Stored form: DiplomacyRecord's, then answered (u8).

#include "world/records/DiplomacyRecord.h"

class ProposeAllianceRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "ProposeAllianceRecord";

    explicit ProposeAllianceRecord(Player* sender);
    ProposeAllianceRecord(u32 id, LoadTag tag);
    ~ProposeAllianceRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    // A computer receiver weighs the offer; nothing for a person.
    void StartTurn(Player& receiver) override;
    // Rejects an unanswered offer.
    void EndTurn(Player& receiver) override;

    // Accepts the offer for the receiver, the current player: the relation becomes the world's
    // alliance level, the receiver's shared knowledge is refreshed and the sender is answered.
    // 1 when accepted; 0 (nothing changes) when the offer was answered already, there is no
    // sender or relation, or either of the two already has another ally.
    u8 Accept(Player& receiver);

    u8 IsAnswered() const { return answered; }

private:
    u8 answered = 0;
};
