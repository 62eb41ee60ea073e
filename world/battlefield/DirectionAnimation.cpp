#include "world/battlefield/DirectionAnimation.h"

#include "world/rules/WorldResources.h"

const char* const DirectionAnimation::ActionNames[ActionCount] = {"Stand",  "Wait",   "Move",
                                                                  "Defend", "Attack", "Fall"};

DirectionAnimation::DirectionAnimation(const char* familyName, const char* setName)
    : family(DottedName(setName, familyName))
{
    for (u8 i = 0; i < ActionCount; i++)
        sequences[i] = new FrameSequence(family, ActionNames[i], i != Fall);
}

DirectionAnimation::~DirectionAnimation()
{
    for (FrameSequence* sequence : sequences)
        delete sequence;
}

FrameSequence* DirectionAnimation::ForAction(u32 index) const
{
    return index < ActionCount ? sequences[index] : nullptr;
}
