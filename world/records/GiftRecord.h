#pragma once

// A gift of money. The sender paid it when posting; the receiver gets it at its next turn start,
// and the rating of the two changes by the "Gift" alteration of their level at that moment.
//
// Stored form: DiplomacyRecord's, then the amount (u16).

#include "world/records/DiplomacyRecord.h"

class GiftRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "GiftRecord";

    // The amount the sender has paid.
    GiftRecord(Player* sender, u16 amount);
    GiftRecord(u32 id, LoadTag tag);
    ~GiftRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    // Pays the amount in and changes the rating by the "Gift" alteration.
    void StartTurn(Player& receiver) override;

    u16 GetAmount() const { return amount; }

private:
    u16 amount = 0;
};
