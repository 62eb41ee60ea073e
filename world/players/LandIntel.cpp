/*
 * Holds what one land was last seen to hold and the turn of that sighting, with its stored form
 * and an update where the newer turn wins.
 */
#include "world/players/LandIntel.h"

#include "foundation/persistence/Persistent.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/map/Land.h"
#include "world/players/Player.h"

LandIntel::LandIntel(Land* land) : land(land)
{
    Player* owner = land ? Player::OwnerOf(land) : nullptr;
    seenArmy = owner && owner->GetLocation() == land ? 1 : 0;
}

LandIntel::LandIntel(const LandIntel& other)
    : land(other.land), army(other.army), seenArmy(other.seenArmy), turn(other.turn)
{
}

LandIntel::~LandIntel() = default;

bool LandIntel::Load(InStream& stream)
{
    land = ReadReferenceAs<Land>(stream);
    // All four fields are read even when the army fails, and the result reports either failure.
    bool armyRead = army.Load(stream);
    seenArmy = stream.ReadU8();
    turn = stream.ReadU16();
    return armyRead && !stream.ReadFailed();
}

void LandIntel::Save(OutStream& stream) const
{
    WriteObjectReference(stream, land);
    army.Save(stream);
    stream.WriteU8(seenArmy);
    stream.WriteU16(turn);
}

void LandIntel::Update(const Army& newArmy, u16 newTurn)
{
    // Equal turns still update. Example: an entry from turn 7 ignores turn 6 and takes turn 7 or
    // 8.
    if (i16(turn) > i16(newTurn))
        return;
    army.Assign(newArmy);
    turn = newTurn;
}
