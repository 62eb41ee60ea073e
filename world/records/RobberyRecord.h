#pragma once

// A robbery of one of the receiver's fortresses: the land and the money stolen.
// Stored form: Record's, then amount (u16).

#include "world/records/LandRecord.h"

class RobberyRecord : public LandRecord
{
public:
    static constexpr const char* ClassNameText = "RobberyRecord";

    // The "World" text "RobberyRecord" as the format, the World picture "RobberyRecord", the
    // categories "Land" and "Stock".
    RobberyRecord(Land* land, u16 amount);
    // Takes the World picture again.
    RobberyRecord(u32 id, LoadTag tag);
    ~RobberyRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    u16 GetAmount() const { return amount; }

private:
    u16 amount = 0;
};
