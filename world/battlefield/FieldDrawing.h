#pragma once

// How the battle view draws the field at the moment: the width and height of a cell and the pixels
// one level of height rises (the world's "CellSize", scaled), the view's quarter turns (0-3) and
// whether it shows the walls lowered. The view hands it to every drawing member of the field's
// objects, units, scripts, obstacles and fortress pieces, which draw on the current canvas.

#include "foundation/Types.h"

struct FieldDrawing
{
    i16 cellWidth = 0;
    i16 cellHeight = 0;
    i16 levelHeight = 0;
    u8 rotation = 0;
    u8 wallsLowered = 0;

    // The current world's cell geometry (zeros without a world) with the view's state.
    static FieldDrawing OfWorld(u8 rotation, bool wallsLowered);
};
