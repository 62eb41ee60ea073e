#pragma once

// The answer to a demand that was paid: the amount is what the payer could pay, which the first
// sender has already received. It changes nothing more.
//
// Stored form: DiplomacyRecord's, then the amount (u16).

#include "world/records/DiplomacyRecord.h"

class AcceptDemandRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "AcceptDemandRecord";

    // The sender is the player who paid; the amount is what it paid.
    AcceptDemandRecord(Player* sender, u16 amount);
    AcceptDemandRecord(u32 id, LoadTag tag);
    ~AcceptDemandRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    u16 GetAmount() const { return amount; }

private:
    u16 amount = 0;
};
