#pragma once

// An offer of peace: accepted, the relation becomes the level "Hostile" at once and the sender
// receives an AcceptPeaceRecord; left unanswered, a RejectPeaceRecord.
//
// Stored form: OfferRecord's.

#include "world/records/OfferRecord.h"

class ProposePeaceRecord : public OfferRecord
{
public:
    static constexpr const char* ClassNameText = "ProposePeaceRecord";

    explicit ProposePeaceRecord(Player* sender);
    ProposePeaceRecord(u32 id, LoadTag tag);
    ~ProposePeaceRecord() override;

    // A computer receiver weighs the offer; nothing for a person.
    void StartTurn(Player& receiver) override;

protected:
    DiplomacyRecord* MakeAcceptance(Player& receiver) const override;
    DiplomacyRecord* MakeRejection(Player& receiver) const override;
};
