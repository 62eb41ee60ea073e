#include "world/battlefield/Obstacle.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"
#include "world/rules/WorldResources.h"

Obstacle::Obstacle(const Node* node, const char* setName)
{
    if (!node)
        return;
    name = node->GetName();
    pictureName = DottedName(setName, node->GetText(0));
    picture = FindWorldPicture(pictureName.IsEmpty() ? nullptr : pictureName.CStr());
    // The key is spelled with one r in every world's data.
    occurence = static_cast<u8>(ChildInteger(node, "Occurence", 5));
    strength = static_cast<u8>(ChildInteger(node, "Strength", 100));
}

Obstacle::~Obstacle() = default;
