#include "world/battlefield/DirectionAnimation.h"

#include "world/rules/WorldResources.h"

const char* const DirectionAnimation::ActionNames[ActionCount] = {"Stand",  "Wait",   "Move",
                                                                  "Defend", "Attack", "Fall"};

DirectionAnimation::DirectionAnimation(const char* familyName, const char* setName)
    : family(DottedName(setName, familyName)), sequences{{family, ActionNames[Stand], true},
                                                         {family, ActionNames[Wait], true},
                                                         {family, ActionNames[Move], true},
                                                         {family, ActionNames[Defend], true},
                                                         {family, ActionNames[Attack], true},
                                                         {family, ActionNames[Fall], false}}
{
}

DirectionAnimation::~DirectionAnimation() = default;

FrameSequence* DirectionAnimation::ForAction(u32 index) const
{
    // The sequences never change once made; they are handed out as lists hand out their elements.
    return index < ActionCount ? const_cast<FrameSequence*>(&sequences[index]) : nullptr;
}
