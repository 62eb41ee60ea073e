#pragma once

// A player's colour as the world keeps it: red, green and blue bytes. The graphics layer makes its
// colour value and the player's blend filter from these when it draws; the world only stores them.
//
// Stored form: 5 bytes, red, green, blue, then 2 bytes written as 0 and skipped when read (the
// stored form of the framework's colour value).

#include "foundation/Types.h"

class InStream;
class OutStream;

struct PlayerColor
{
    u8 red = 0;
    u8 green = 0;
    u8 blue = 0;

    bool IsBlack() const { return red == 0 && green == 0 && blue == 0; }
    void Read(InStream& stream);
    void Write(OutStream& stream) const;
};
