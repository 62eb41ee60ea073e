/*
 * Adds a list choice to the rollout. The record's value 1 is kept as the fallback summary, the
 * list is bound once the content has loaded, and from then on the summary follows the list through
 * the UpdateSummary action.
 */
#include "app/controls/ListRollout.h"

#include "foundation/datatree/Node.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ListItem.h"

#include <cstring>

const BoundChild ListRollout::BoundChildren[] = {
    RequiredChild<&ListRollout::listBox>("ListBox"),
};

const ChildBindings ListRollout::Bindings(BoundChildren, &Rollout::Bindings);

ListRollout::ListRollout(Frame* parent, const Node& node) : Rollout(parent, node) {}

void ListRollout::Load(const Node& node)
{
    // Stored before Rollout::Load runs ContentLoaded, which already needs it when the list has no
    // selection.
    unchosen.Assign(node.GetText(1));
    Rollout::Load(node);
}

Action* ListRollout::CreateAction(const char* actionName)
{
    // Only this exact name is made here; every other name goes to the rollout.
    if (actionName && std::strcmp(actionName, "UpdateSummary") == 0)
        return AddAction(new MethodAction<ListRollout>("UpdateSummary", this, &ListRollout::UpdateSummary));
    return Rollout::CreateAction(actionName);
}

void ListRollout::ContentLoaded()
{
    // ListBox is read into the content during Frame::Load, so it can only be bound after that
    // load.
    ListRollout::Bindings.Bind(*this);
    if (!listBox)
        return;
    listBox->SelectFirst();
    // UpdateSummary is then run by hand, because the first item was selected before this
    // connection existed.
    listBox->ConnectDefault(FindAction("UpdateSummary"));
    UpdateSummary();
}

void ListRollout::UpdateSummary()
{
    const ListItem* item = listBox ? listBox->Selected() : nullptr;
    SetSummary(item ? item->GetCaption() : unchosen.CStr());
}

void ListRollout::SelectByName(const char* itemName)
{
    if (listBox && itemName && itemName[0])
        listBox->SelectByName(itemName);
}

const char* ListRollout::SelectedName() const
{
    const ListItem* item = listBox ? listBox->Selected() : nullptr;
    return item ? item->Name() : nullptr;
}
