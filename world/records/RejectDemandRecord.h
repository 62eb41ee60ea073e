#pragma once

// The answer to a demand that was refused, or left unanswered until the receiver's turn ended:
// the amount demanded. It changes nothing.
//
// Stored form: DiplomacyRecord's, then the amount (u16).

#include "world/records/DiplomacyRecord.h"

class RejectDemandRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "RejectDemandRecord";

    // The sender is the player who refused.
    RejectDemandRecord(Player* sender, u16 amount);
    RejectDemandRecord(u32 id, LoadTag tag);
    ~RejectDemandRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    u16 GetAmount() const { return amount; }

private:
    u16 amount = 0;
};
