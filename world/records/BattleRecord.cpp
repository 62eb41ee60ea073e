/*
 * Builds a battle record from the land, the casualties and the outcome, and stores the last two
 * after LandRecord's fields. SetTitle picks one of four keys from the outcome and from whether the
 * land has a fortress. It runs both at construction and after a load.
 */
#include "world/records/BattleRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/map/Land.h"
#include "world/records/WorldText.h"

BattleRecord::BattleRecord(Land* land, const Army& casualties, u8 won)
    : LandRecord(ClassNameText, land, nullptr, nullptr), casualties(casualties), won(won)
{
    AddCategory("Military");
    SetTitle();
}

BattleRecord::BattleRecord(u32 id, LoadTag tag) : LandRecord(id, tag) {}

BattleRecord::~BattleRecord() = default;

void BattleRecord::Load(InStream& stream)
{
    LandRecord::Load(stream);
    // A failed army read marks the stream as failed, and won is still read after it.
    if (!casualties.Load(stream))
        stream.MarkReadFailed();
    won = stream.ReadU8();
}

void BattleRecord::Save(OutStream& stream) const
{
    LandRecord::Save(stream);
    casualties.Save(stream);
    stream.WriteU8(won);
}

void BattleRecord::AfterLoad()
{
    SetTitle();
}

void BattleRecord::SetTitle()
{
    bool fortress = land && land->GetFortress();
    const char* key = won ? (fortress ? "VictoryFortressRecord" : "VictoryRecord")
                          : (fortress ? "DefeatFortressRecord" : "DefeatRecord");
    picture = WorldPicture(key);
    FormatText(WorldText(key));
}
