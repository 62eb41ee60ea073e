/*
 * Gives one direction six frame sequences over the same set and family, one per action, and builds
 * the dotted family name only when it is first asked for.
 */
#include "world/battlefield/DirectionAnimation.h"

#include "world/rules/WorldResources.h"

const char* const DirectionAnimation::ActionNames[ActionCount] = {"Stand",  "Wait",   "Move",
                                                                  "Defend", "Attack", "Fall"};

DirectionAnimation::DirectionAnimation(const char* familyName, const char* setName)
    : familyName(familyName), setName(setName), sequences{{setName, familyName, ActionNames[Stand], true},
                                                          {setName, familyName, ActionNames[Wait], true},
                                                          {setName, familyName, ActionNames[Move], true},
                                                          {setName, familyName, ActionNames[Defend], true},
                                                          {setName, familyName, ActionNames[Attack], true},
                                                          {setName, familyName, ActionNames[Fall], false}}
{
}

DirectionAnimation::~DirectionAnimation() = default;

const String& DirectionAnimation::GetFamily() const
{
    // A flag rather than an empty string marks the name as built, because the built name may
    // itself be empty.
    if (!familyMade)
    {
        family = DottedName(setName, familyName);
        familyMade = true;
    }
    return family;
}

FrameSequence* DirectionAnimation::ForAction(u32 index) const
{
    // The sequences never change once made; they are handed out as lists hand out their elements.
    return index < ActionCount ? const_cast<FrameSequence*>(&sequences[index]) : nullptr;
}
