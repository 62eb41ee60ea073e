/*
 * Builds the drawing state from the current world's cell sizes and the view's state, keeping only
 * rotation's two low bits, so 5 becomes quarter turn 1.
 */
#include "world/battlefield/FieldDrawing.h"

#include "world/rules/World.h"

FieldDrawing FieldDrawing::OfWorld(u8 rotation, bool wallsLowered)
{
    FieldDrawing drawing;
    if (World* world = World::Current())
    {
        drawing.cellWidth = world->GetCellWidth();
        drawing.cellHeight = world->GetCellHeight();
        drawing.levelHeight = world->GetLevelHeight();
    }
    drawing.rotation = static_cast<u8>(rotation & 3);
    drawing.wallsLowered = wallsLowered ? 1 : 0;
    return drawing;
}
