#pragma once

// The eight directions of the battle grid, numbered 0 to 7 clockwise from north: 0 north (y - 1),
// 1 north-east, 2 east (x + 1), 3 south-east, 4 south (y + 1), 5 south-west, 6 west (x - 1),
// 7 north-west. Even directions are straight, odd ones diagonal. Cell (0, 0) is the north-west
// corner of the grid.

#include "foundation/Types.h"

struct Direction
{
    static constexpr u8 Count = 8;
    static constexpr i8 StepX[Count] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr i8 StepY[Count] = {-1, -1, 0, 1, 1, 1, 0, -1};

    static bool IsDiagonal(u32 direction) { return (direction & 1) != 0; }
};
