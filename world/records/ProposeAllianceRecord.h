#pragma once

// An offer of alliance: accepted, the two become allies at once (the world's alliance level) and
// the sender receives an AcceptAllianceRecord; left unanswered, a RejectAllianceRecord. An oath
// binds to one ruler only: while either of the two has an ally, the offer cannot be accepted and
// is rejected when the receiver's turn ends. That holds for an offer from the receiver's own ally
// too (two offers that crossed, one of them accepted): the alliance stands and is not sworn again.
//
// Stored form: OfferRecord's.

#include "world/records/OfferRecord.h"

class ProposeAllianceRecord : public OfferRecord
{
public:
    static constexpr const char* ClassNameText = "ProposeAllianceRecord";

    explicit ProposeAllianceRecord(Player* sender);
    ProposeAllianceRecord(u32 id, LoadTag tag);
    ~ProposeAllianceRecord() override;

    // A computer receiver weighs the offer; nothing for a person.
    void StartTurn(Player& receiver) override;

protected:
    bool MayAccept(Player& receiver) const override;
    DiplomacyRecord* MakeAcceptance(Player& receiver) const override;
    DiplomacyRecord* MakeRejection(Player& receiver) const override;
};
