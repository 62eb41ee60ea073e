/*
 * Builds an animation from its node, taking the node's name and making one variant per child, with
 * that name as the picture set; a null node leaves it unnamed and empty.
 */
#include "world/battlefield/Animation.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"

Animation::Animation(const Node* node)
{
    if (!node)
        return;
    name = node->GetName();
    for (u16 i = 0; i < node->ChildCount(); i++)
        variants.Adopt(new AnimationVariant(node->Child(i), name));
}

Animation::~Animation() = default;

AnimationVariant* Animation::Find(const char* variantName) const
{
    if (!variantName)
        return nullptr;
    for (AnimationVariant* variant : variants)
        if (SameId(variant->GetName(), variantName))
            return variant;
    return nullptr;
}
