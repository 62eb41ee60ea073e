#pragma once

// A selection group that tells its owner when its selected member changed, by calling a member
// function of the owner with the new member (null when none): how a list box and a drop-down list
// learn of a new selection, whoever made it (a tap, a Select call, an item's ".Selected").
//
// The owner embeds the group and outlives it: the group is a member, destroyed with the owner.

#include "ui/components/SelectionGroup.h"

template <class T> class MethodSelectionGroup : public SelectionGroup
{
public:
    using Member = void (T::*)(SelectionMember*);

    MethodSelectionGroup(T* owner, Member member) : owner(owner), member(member) {}

    void Changed(SelectionMember* selected) override { (owner->*member)(selected); }

private:
    T* owner;
    Member member;
};
