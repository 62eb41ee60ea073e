/*
 * Builds a scenery from its node. The ground texture is found by the dotted name of the scenery
 * and its GroundTexture child. Each child of type Obstacle becomes one Obstacle, with the
 * scenery's name as its picture set.
 */
#include "world/battlefield/Scenery.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"
#include "world/rules/WorldResources.h"

Scenery::Scenery(const Node* node)
{
    if (!node)
        return;
    name = node->GetName();
    groundTextureName = DottedName(name, ChildText(node, "GroundTexture"));
    groundTexture = FindWorldPicture(groundTextureName.IsEmpty() ? nullptr : groundTextureName.CStr());
    for (u16 i = 0; i < node->ChildCount(); i++)
    {
        const Node* child = node->Child(i);
        if (child->IsType("Obstacle"))
            obstacles.Adopt(new Obstacle(child, name));
    }
}

Scenery::~Scenery() = default;

u16 Scenery::TotalOccurence() const
{
    u16 total = 0;
    for (Obstacle* obstacle : obstacles)
        total = static_cast<u16>(total + obstacle->GetOccurence());
    return total;
}
