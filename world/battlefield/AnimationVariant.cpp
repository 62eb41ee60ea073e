#include "world/battlefield/AnimationVariant.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"

const char* const AnimationVariant::DirectionNames[DirectionCount] = {
    "North", "NorthEast", "East", "SouthEast", "South", "SouthWest", "West", "NorthWest"};

AnimationVariant::AnimationVariant(const Node* node, const char* setName)
    : name(node ? node->GetName() : nullptr),
      directions{{ChildText(node, DirectionNames[0]), setName}, {ChildText(node, DirectionNames[1]), setName},
                 {ChildText(node, DirectionNames[2]), setName}, {ChildText(node, DirectionNames[3]), setName},
                 {ChildText(node, DirectionNames[4]), setName}, {ChildText(node, DirectionNames[5]), setName},
                 {ChildText(node, DirectionNames[6]), setName}, {ChildText(node, DirectionNames[7]), setName}}
{
}

AnimationVariant::~AnimationVariant() = default;

DirectionAnimation* AnimationVariant::ForDirection(u32 facing, i8 rotation) const
{
    if (rotation < 0)
        return Direction(0);
    i32 direction = (static_cast<i32>(facing % DirectionCount) - 2 * rotation) % DirectionCount;
    if (direction < 0)
        direction += DirectionCount;
    return Direction(u32(direction));
}

DirectionAnimation* AnimationVariant::GetDirection(u32 direction) const
{
    return direction < DirectionCount ? Direction(direction) : nullptr;
}

DirectionAnimation* AnimationVariant::Direction(u32 index) const
{
    // The directions never change once made; they are handed out as lists hand out their elements.
    return const_cast<DirectionAnimation*>(&directions[index]);
}
