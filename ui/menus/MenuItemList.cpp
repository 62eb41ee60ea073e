/*
 * Lists a menu's items without owning them and keeps the selected item, which it mirrors in the
 * focus group of the container's form. Items remove themselves from the list when they are
 * deleted. When the list goes, it tells each item to forget it.
 */
#include "ui/menus/MenuItemList.h"

#include "ui/components/Frame.h"
#include "ui/forms/Form.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/PopupMenu.h"

MenuItemList::MenuItemList(Frame* container, Alignment itemAlign) : container(container), itemAlign(itemAlign)
{
}

MenuItemList::~MenuItemList()
{
    // The items outlive the list, so each one drops its pointer here; otherwise their destructors
    // would call Remove on a deleted list.
    for (MenuItem* item : items)
        item->ForgetList(this);
    items.Clear();
    current = nullptr;
}

void MenuItemList::SetCurrent(MenuItem* item)
{
    current = item;
    if (Form* form = container ? container->GetForm() : nullptr)
        form->FocusGroup().Set(item);
}

// The base list handles no choice and always answers false.
bool MenuItemList::ItemChosen(MenuItem*)
{
    return false;
}

void MenuItemList::Close()
{
    SetCurrent(nullptr);
}

MenuItem* MenuItemList::Find(const char* name) const
{
    for (MenuItem* item : items)
    {
        if (item->IsNamed(name))
            return item;
        // The search is depth first: an item's submenu is searched before the next item. So a name
        // found in item 1's submenu wins over item 2 of the same name.
        if (PopupMenu* submenu = item->Submenu())
            if (MenuItem* found = submenu->List().Find(name))
                return found;
    }
    return nullptr;
}

void MenuItemList::Add(MenuItem* item)
{
    // Null items and duplicates are ignored.
    if (item && !items.Contains(item))
        items.Append(item);
}

void MenuItemList::Remove(MenuItem* item)
{
    if (!item || !items.Contains(item))
        return;
    items.Remove(item);
    // Only the pointer is cleared here; the form's focus group is left untouched.
    if (current == item)
        current = nullptr;
}
