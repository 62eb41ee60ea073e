/*
 * Makes the entries of a list box. Each item takes the box's scroll frame as its parent, then
 * joins the box's selection group and item list. Its destructor takes it back out of that list.
 * Its height comes from its ListItemLook, and a tap has the box select it, so the box's flash and
 * events apply.
 */
#include "ui/controls/ListItem.h"

#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Icon.h"
#include "media/sound/SoundSystem.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/looks/ListItemLook.h"

namespace
{
Frame* ItemParent(ListBox* listBox)
{
    // Without a box the item is made with no parent.
    return listBox ? static_cast<Frame*>(listBox->GetScrollFrame()) : nullptr;
}

Picture* FindIcon(const char* iconName)
{
    GraphicsManager* graphics = GraphicsManager::Current();
    return graphics && iconName ? graphics->FindIcon(iconName) : nullptr;
}
} // namespace

ListItem::ListItem(ListBox* listBox, const Node& node) : Component(ItemParent(listBox), node)
{
    align = alTop;
    // The header gives the text as value 0 and the icon name as value 1. FindIcon yields null
    // without a graphics manager or a name.
    caption = node.GetText(0);
    icon = FindIcon(node.GetText(1));
    Join(listBox);
}

ListItem::ListItem(ListBox* listBox, const char* text, Picture* icon, u32 data)
    : Component(ItemParent(listBox), alTop), icon(icon), data(data)
{
    className = "ListItem";
    caption = text;
    Join(listBox);
}

ListItem::~ListItem()
{
    if (listBox)
        listBox->RemoveItem(this);
    listBox = nullptr;
}

void ListItem::Join(ListBox* box)
{
    listBox = box;
    if (!box)
        return;
    // The group is set first, then the item is appended at the end of the list.
    SetGroup(&box->Selection());
    box->AppendItem(this);
}

void ListItem::ApplyLook()
{
    // A look of another kind leaves the height as it is.
    if (const ListItemLook* itemLook = dynamic_cast<const ListItemLook*>(look))
        SetHeight(itemLook->Height());
}

bool ListItem::StylusDown(StylusEvent&)
{
    // A disabled item returns false, leaving the press untaken.
    if (!enabled)
        return false;
    if (const ListItemLook* itemLook = dynamic_cast<const ListItemLook*>(look))
        PlaySound(itemLook->Sound(), false);
    // Selecting fires the box's events, whose handlers may delete this item: nothing of it is used
    // afterwards.
    if (listBox)
        listBox->Select(this);
    else
        Select();
    return true;
}
