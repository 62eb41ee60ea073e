/*
 * Reads and writes a player colour in its 5-byte stored form: red, green and blue bytes, then two
 * bytes written as 0 and skipped on read.
 */
#include "world/players/PlayerColor.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

void PlayerColor::Read(InStream& stream)
{
    red = stream.ReadU8();
    green = stream.ReadU8();
    blue = stream.ReadU8();
    stream.ReadU16();
}

void PlayerColor::Write(OutStream& stream) const
{
    stream.WriteRun(5,
                    [this](u8* at) { return StoreU16(StoreU8(StoreU8(StoreU8(at, red), green), blue), 0); });
}
