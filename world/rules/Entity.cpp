/*
 * Fills an entity from its definition node, keeping the node's texts as pointers, and compares
 * identifiers through SameId.
 */
#include "world/rules/Entity.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"
#include "world/rules/WorldResources.h"

Entity::Entity() = default;

Entity::Entity(const Node* node)
{
    if (!node)
        return;
    id = node->GetName();
    const Node* nameNode = node->FindChild("Name");
    // Without a Name child, the node's own first value serves as the name.
    name = nameNode ? nameNode->GetText(0) : node->GetText(0);
    description = ChildText(node, "Description");
    iconName = ChildText(node, "Icon");
    pictureName = ChildText(node, "Picture");
    icon = FindWorldIcon(iconName);
    picture = FindWorldPicture(pictureName);
}

Entity::~Entity() = default;

bool Entity::HasId(const char* text) const
{
    return SameId(id, text);
}
