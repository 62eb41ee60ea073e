/*
 * Forwards choices up the chain and closes the chain of open popups through each owner item's
 * list.
 */
#include "ui/menus/PopupMenuList.h"

#include "ui/components/ComponentWatch.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/PopupMenu.h"

PopupMenuList::PopupMenuList(PopupMenu& popup, Frame* container)
    : MenuItemList(container, alTop), popup(popup)
{
}

MenuItemList* PopupMenuList::OwnerList() const
{
    MenuItem* owner = popup.OwnerItem();
    return owner ? owner->List() : nullptr;
}

bool PopupMenuList::ItemChosen(MenuItem* item)
{
    MenuItemList* above = OwnerList();
    // A popup without an owner item reports false.
    return above ? above->ItemChosen(item) : false;
}

void PopupMenuList::Close()
{
    ComponentWatch watch(&popup);
    SetCurrent(nullptr);
    // Clearing the selection may end the popup, and then nothing else happens.
    if (!watch)
        return;
    // Taken before closing: the owner item stays, but the popup may not.
    MenuItemList* above = OwnerList();
    ComponentWatch owner(popup.OwnerItem());
    popup.Close();
    // The owner's list closes only while its item still exists, so each call climbs one menu.
    if (above && owner)
        above->Close();
}
