/*
 * Builds a variant's eight direction animations from the icon family names its node gives under
 * the direction keys, and maps a unit's facing and the view's rotation to one of them. The public
 * constructor gathers all eight names in one pass. It then delegates to the private one, which
 * hands each name with the set name to its DirectionAnimation, since the array's elements take
 * constructor arguments and must be built in the initialiser list.
 */
#include "world/battlefield/AnimationVariant.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"

const char* const AnimationVariant::DirectionNames[DirectionCount] = {
    "North", "NorthEast", "East", "SouthEast", "South", "SouthWest", "West", "NorthWest"};

AnimationVariant::AnimationVariant(const Node* node, const char* setName)
    : AnimationVariant(node, setName, FamilyNames(node))
{
}

AnimationVariant::AnimationVariant(const Node* node, const char* setName, const Families& families)
    : name(node ? node->GetName() : nullptr), directions{
                                                  {families.names[0], setName}, {families.names[1], setName},
                                                  {families.names[2], setName}, {families.names[3], setName},
                                                  {families.names[4], setName}, {families.names[5], setName},
                                                  {families.names[6], setName}, {families.names[7], setName}}
{
}

// What a lookup of each direction key gives (the first value of the first child of that name), in
// one pass over the children.
AnimationVariant::Families AnimationVariant::FamilyNames(const Node* node)
{
    Families families;
    // A key given twice keeps its first value, and each child fills at most one direction.
    bool found[DirectionCount] = {};
    for (u16 i = 0; node && i < node->ChildCount(); i++)
    {
        const Node* child = node->Child(i);
        for (u8 direction = 0; direction < DirectionCount; direction++)
            if (!found[direction] && child->IsName(DirectionNames[direction]))
            {
                found[direction] = true;
                families.names[direction] = child->GetText(0);
                break;
            }
    }
    return families;
}

AnimationVariant::~AnimationVariant() = default;

DirectionAnimation* AnimationVariant::ForDirection(u32 facing, i8 rotation) const
{
    if (rotation < 0)
        return Direction(0);
    // Example: facing 1, rotation 3 gives 1 - 6 = -5; C++ % keeps the sign, so -5 % 8 is -5, and
    // adding 8 gives direction 3.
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
