#include "world/battlefield/AnimationVariant.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"

const char* const AnimationVariant::DirectionNames[DirectionCount] = {
    "North", "NorthEast", "East", "SouthEast", "South", "SouthWest", "West", "NorthWest"};

AnimationVariant::AnimationVariant(const Node* node, const char* setName)
{
    name = node ? node->GetName() : nullptr;
    for (u8 i = 0; i < DirectionCount; i++)
        directions[i] = new DirectionAnimation(ChildText(node, DirectionNames[i]), setName);
}

AnimationVariant::~AnimationVariant()
{
    for (DirectionAnimation* direction : directions)
        delete direction;
}

DirectionAnimation* AnimationVariant::ForDirection(u32 facing, i8 rotation) const
{
    if (rotation < 0)
        return directions[0];
    i32 direction = (static_cast<i32>(facing % DirectionCount) - 2 * rotation) % DirectionCount;
    if (direction < 0)
        direction += DirectionCount;
    return directions[direction];
}

DirectionAnimation* AnimationVariant::GetDirection(u32 direction) const
{
    return direction < DirectionCount ? directions[direction] : nullptr;
}
