#pragma once

// A rollout whose content is a choice from a list: the child "ListBox" of its content. Once the
// content is loaded the list selects its first item, and from then on the summary shows the caption
// of the selected item ("UpdateSummary", run by the list's "Default"). The record's summary (header
// value 1) is what the summary shows while no item is selected, such as "No difficulty chosen" for
// a remembered choice the list does not offer.

#include "app/controls/Rollout.h"

class ListBox;

class ListRollout : public Rollout
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    ListRollout(Frame* parent, const Node& node);

    // Keeps the record's summary for the time no item is selected.
    void Load(const Node& node) override;
    Action* CreateAction(const char* actionName) override;

    // The summary is the caption of the selected item (the record's summary without one).
    void UpdateSummary();
    // Selects the item of that name when there is one.
    void SelectByName(const char* itemName);
    // The name of the selected item; null without one.
    const char* SelectedName() const;

    ListBox* GetListBox() const { return listBox; }

protected:
    void ContentLoaded() override;

private:
    ListBox* listBox = nullptr;
    String unchosen;
};
