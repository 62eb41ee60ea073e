#pragma once

// The animation of one unit type (the variant's name is the type's id in the world's "Military"
// list): one DirectionAnimation per compass direction, in the order North, NorthEast, East,
// SouthEast, South, SouthWest, West, NorthWest (the battle grid's directions 0-7). The variant node
// names, under each direction key, the icon family of the animation's picture set that holds that
// direction's frames. Names point into the World's documents.

#include "foundation/Types.h"
#include "world/battlefield/DirectionAnimation.h"

class Node;

class AnimationVariant
{
public:
    static constexpr u8 DirectionCount = 8;
    static const char* const DirectionNames[DirectionCount];
    // The rotation to pass when no battle view shows the units.
    static constexpr i8 NoView = -1;

    // `setName` is the animation's name, which names its picture set.
    AnimationVariant(const Node* node, const char* setName);
    virtual ~AnimationVariant();

    AnimationVariant(const AnimationVariant&) = delete;
    AnimationVariant& operator=(const AnimationVariant&) = delete;

    // The animation that shows a unit of this facing (0-7) on a battle view turned by `rotation`
    // quarter turns: direction (facing - 2 x rotation) mod 8. Without a view (NoView, or any
    // negative rotation) always the North animation, since nothing is drawn then.
    DirectionAnimation* ForDirection(u32 facing, i8 rotation) const;
    // The animation of direction 0-7 as the data gives it; none for any other index.
    DirectionAnimation* GetDirection(u32 direction) const;

    const char* GetName() const { return name; }

private:
    // The icon family each direction key names; null for a key that is missing.
    struct Families
    {
        const char* names[DirectionCount] = {};
    };
    AnimationVariant(const Node* node, const char* setName, const Families& families);
    static Families FamilyNames(const Node* node);
    DirectionAnimation* Direction(u32 index) const;

    const char* name = nullptr;
    DirectionAnimation directions[DirectionCount];
};
