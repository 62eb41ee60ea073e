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
    stream.WriteU8(red);
    stream.WriteU8(green);
    stream.WriteU8(blue);
    stream.WriteU16(0);
}
