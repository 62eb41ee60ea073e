#pragma once

// A unit type seen from one compass direction: one frame sequence per animation action, in the
// order Stand, Wait, Move, Defend, Attack, Fall (action indices 0-5). All loop except the fall.
// The frames come from one icon family of the animation's picture set (FrameSequence).

#include "foundation/Types.h"
#include "foundation/text/String.h"
#include "world/battlefield/FrameSequence.h"

class DirectionAnimation
{
public:
    static constexpr u8 ActionCount = 6;
    enum Action : u8
    {
        Stand = 0,
        Wait = 1,
        Move = 2,
        Defend = 3,
        Attack = 4,
        Fall = 5,
    };
    static const char* const ActionNames[ActionCount];

    // `familyName` names the icon family in the set `setName` (a direction key's value); either
    // missing gives sequences without frames.
    DirectionAnimation(const char* familyName, const char* setName);
    virtual ~DirectionAnimation();

    DirectionAnimation(const DirectionAnimation&) = delete;
    DirectionAnimation& operator=(const DirectionAnimation&) = delete;

    // The sequence of action index 0-5; none for any other index.
    FrameSequence* ForAction(u32 index) const;
    // The dotted name of the icon family ("Set.Family"); empty when the data names none.
    const String& GetFamily() const;

private:
    // The names as the data gives them. They point into the world's documents, as the other
    // names of its definitions do; the dotted name is made from them when it is first asked for,
    // since a world holds hundreds of directions and the sequences need no copy of it.
    const char* familyName;
    const char* setName;
    mutable String family;
    mutable bool familyMade = false;
    FrameSequence sequences[ActionCount];
};
