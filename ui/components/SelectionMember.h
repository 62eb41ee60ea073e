#pragma once

// The selectable part of a component, and its link to the SelectionGroup that knows which one of
// its members is selected (a form's focus, a list's selected item).
//
// The group keeps a list of its members as well as its selected one, so that whichever of the two
// goes first clears the other's link: a member that is destroyed leaves its group, and a group that
// is destroyed (a form destroys its focus group before its children) clears the link of every
// member still in it.

class Component;
class SelectionGroup;

class SelectionMember
{
public:
    SelectionMember() = default;
    // Leaves the group; when it was the selected member the group's selection becomes none, without
    // notifications.
    virtual ~SelectionMember();

    SelectionMember(const SelectionMember&) = delete;
    SelectionMember& operator=(const SelectionMember&) = delete;

    // The base answers from the group: true when this is its selected member.
    virtual bool IsSelected() const;
    // OnSelectionChanged in the base.
    virtual void SetSelected(bool flag);
    // Asks the group to make this the selected member.
    virtual void Select();
    // Nothing in the base.
    virtual void OnSelectionChanged();
    // The component this is the selectable part of; null in the base.
    virtual Component* AsComponent() { return nullptr; }

    SelectionGroup* Group() const { return group; }
    // Leaves the present group (as the destructor does) and joins the new one; null joins none.
    void SetGroup(SelectionGroup* newGroup);

private:
    friend class SelectionGroup;

    SelectionGroup* group = nullptr;
};
