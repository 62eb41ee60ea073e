#pragma once

// The group that knows its one selected member: a form's focus, a list box's selection. Set makes a
// member the selected one and notifies the previous and the new member (SetSelected) and then the
// group itself (Changed), which owners override to react. The selected pointer is already the new
// member while both are notified.
//
// The group lists its members only so that destroying it can clear their links (see
// SelectionMember); Members joins and leaves through SelectionMember::SetGroup.

#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"

class SelectionMember;

class SelectionGroup
{
public:
    SelectionGroup() = default;
    // Clears the group link of every member.
    virtual ~SelectionGroup();

    SelectionGroup(const SelectionGroup&) = delete;
    SelectionGroup& operator=(const SelectionGroup&) = delete;

    // Nothing when the member is already selected; otherwise the new selection and the
    // notifications described above. Null deselects.
    void Set(SelectionMember* member);
    SelectionMember* Selected() const { return selected; }
    // Set(null), then Set with the previous member again: every notification is repeated.
    void Reselect();
    // Forgets the selected member without notifying anybody.
    void ForgetSelected() { selected = nullptr; }
    u16 MemberCount() const { return members.Count(); }

    // Nothing in the base.
    virtual void Changed(SelectionMember* member);

private:
    friend class SelectionMember;

    bool Join(SelectionMember* member);
    void Leave(SelectionMember* member);

    SelectionMember* selected = nullptr;
    PointerArray<SelectionMember> members;
};
