/*
 * Keeps the selected member and the member list, and tells the old member, the new member and then
 * the group itself, in that order, when the selection moves.
 */
#include "ui/components/SelectionGroup.h"

#include "ui/components/SelectionMember.h"

SelectionGroup::~SelectionGroup()
{
    for (SelectionMember* member : members)
        member->group = nullptr;
    members.Clear();
    selected = nullptr;
}

void SelectionGroup::Set(SelectionMember* member)
{
    if (member == selected)
        return;
    SelectionMember* previous = selected;
    // Stored before any notification, so IsSelected already answers for the new selection while
    // both members are told.
    selected = member;
    if (previous)
        previous->SetSelected(false);
    if (member)
        member->SetSelected(true);
    Changed(member);
}

void SelectionGroup::Reselect()
{
    SelectionMember* previous = selected;
    Set(nullptr);
    Set(previous);
}

void SelectionGroup::Changed(SelectionMember*) {}

bool SelectionGroup::Join(SelectionMember* member)
{
    return members.Append(member) != nullptr;
}

void SelectionGroup::Leave(SelectionMember* member)
{
    // A selected member that leaves is dropped silently; Changed is not called.
    members.Remove(member);
    if (selected == member)
        selected = nullptr;
}
