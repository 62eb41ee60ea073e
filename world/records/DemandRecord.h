#pragma once

// A demand for tribute. A computer receiver weighs it at its turn start; a person accepts it on
// its card. Accepting pays what the receiver can of the amount to the sender and sends an
// AcceptDemandRecord with what was paid; a demand still unanswered when the receiver's turn ends
// sends a RejectDemandRecord with the amount. A demand is answered at most once.
//
// Stored form: DiplomacyRecord's, then the amount (u16), then answered (u8).

#include "world/records/DiplomacyRecord.h"

class DemandRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "DemandRecord";

    DemandRecord(Player* sender, u16 amount);
    DemandRecord(u32 id, LoadTag tag);
    ~DemandRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    // A computer receiver weighs the demand; nothing for a person.
    void StartTurn(Player& receiver) override;
    // Rejects an unanswered demand.
    void EndTurn(Player& receiver) override;

    // Accepts the demand for the receiver, the current player: the receiver pays the amount, or
    // all its money when it holds less, and the sender gains what was paid. 1 when accepted; 0
    // (nothing changes) when the demand was answered already or there is no sender.
    u8 Accept(Player& receiver);

    u16 GetAmount() const { return amount; }
    u8 IsAnswered() const { return answered; }

private:
    u16 amount = 0;
    u8 answered = 0;
};
