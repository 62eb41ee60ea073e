#pragma once

// How the units of a nation look in battle ("Animations" of the world's battle field; each nation
// names one, absent the world's "DefaultAnimation"): one AnimationVariant per unit type, each
// child of the animation's node. The animation's name is also the name of the picture set that
// holds its icon families. Names point into the World's documents.

#include "foundation/containers/ObjectList.h"
#include "world/battlefield/AnimationVariant.h"

class Node;

class Animation
{
public:
    explicit Animation(const Node* node);
    virtual ~Animation();

    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // The first variant of exactly that name (case-sensitive); none for a null name or no match.
    AnimationVariant* Find(const char* variantName) const;

    const char* GetName() const { return name; }
    const ObjectList<AnimationVariant>& GetVariants() const { return variants; }

private:
    const char* name = nullptr;
    ObjectList<AnimationVariant> variants;
};
