#pragma once

// A battle fought for one of the receiver's lands: the receiver's casualties and whether it won.
// Its text and picture follow from the outcome and from whether the land has a fortress, and are
// made again after a restore, so that they follow the current string tables.
//
// Stored form: Record's, then the casualties (Army), then won (u8).

#include "world/military/Army.h"
#include "world/records/LandRecord.h"

class BattleRecord : public LandRecord
{
public:
    static constexpr const char* ClassNameText = "BattleRecord";

    // The categories "Land" and "Military"; `won` is from the receiver's side.
    BattleRecord(Land* land, const Army& casualties, u8 won);
    BattleRecord(u32 id, LoadTag tag);
    ~BattleRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;
    void AfterLoad() override;

    // The key "VictoryFortressRecord", "DefeatFortressRecord", "VictoryRecord" or "DefeatRecord"
    // gives the picture and the format of the text.
    void SetTitle();

    const Army& GetCasualties() const { return casualties; }
    u8 GetWon() const { return won; }

private:
    Army casualties;
    u8 won = 0;
};
