/*
 * Builds an obstacle from its node and reads its weight and strength, with defaults. Its picture
 * is looked up by a dotted name made from the scenery's set and the node's first value. Draw and
 * DescribeLook both place the picture through Corner, so what is drawn and what is described
 * always agree.
 */
#include "world/battlefield/Obstacle.h"

#include "foundation/datatree/Node.h"
#include "foundation/geometry/Point.h"
#include "media/pictures/Picture.h"
#include "world/battlefield/CellLook.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/rules/NodeValues.h"
#include "world/rules/WorldResources.h"

Obstacle::Obstacle(const Node* node, const char* setName)
{
    if (!node)
        return;
    name = node->GetName();
    pictureName = DottedName(setName, node->GetText(0));
    // An empty dotted name is looked up as none.
    picture = FindWorldPicture(pictureName.IsEmpty() ? nullptr : pictureName.CStr());
    // The key is spelled with one r in every world's data.
    occurence = static_cast<u8>(ChildInteger(node, "Occurence", 5));
    strength = static_cast<u8>(ChildInteger(node, "Strength", 100));
}

Obstacle::~Obstacle() = default;

Point Obstacle::Corner(const Point& cell, const FieldDrawing& drawing) const
{
    // Example: a 32-wide cell and a 20-wide picture put x at 6 right of the cell; a 16-high cell
    // and a 24-high picture put y 8 above it.
    const i32 x = cell.x + (drawing.cellWidth - picture->Width()) / 2;
    const i32 y = cell.y + drawing.cellHeight - picture->Height();
    return Point(static_cast<i16>(x), static_cast<i16>(y));
}

void Obstacle::Draw(const Point& cell, const FieldDrawing& drawing) const
{
    if (!picture)
        return;
    const Point corner = Corner(cell, drawing);
    picture->Draw(corner.x, corner.y);
}

void Obstacle::DescribeLook(const Point& cell, const FieldDrawing& drawing, CellLook& look) const
{
    if (picture)
        look.Add(picture, nullptr, 0, Rect(Corner(cell, drawing), Size(picture->Width(), picture->Height())));
}
