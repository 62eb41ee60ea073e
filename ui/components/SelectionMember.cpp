/*
 * Links a member to at most one group, joining and leaving through the group's own list.
 */
#include "ui/components/SelectionMember.h"

#include "ui/components/SelectionGroup.h"

SelectionMember::~SelectionMember()
{
    SetGroup(nullptr);
}

bool SelectionMember::IsSelected() const
{
    return group && group->Selected() == this;
}

void SelectionMember::SetSelected(bool)
{
    OnSelectionChanged();
}

void SelectionMember::Select()
{
    if (group)
        group->Set(this);
}

void SelectionMember::OnSelectionChanged() {}

void SelectionMember::SetGroup(SelectionGroup* newGroup)
{
    if (newGroup == group)
        return;
    if (group)
        group->Leave(this);
    // Cleared first, so a Join that fails leaves the member in no group at all.
    group = nullptr;
    if (newGroup && newGroup->Join(this))
        group = newGroup;
}
