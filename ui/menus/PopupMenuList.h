#pragma once

// The item list of a popup menu: selection as in any list, and the chain. Close clears the
// selection, closes the popup and then closes the list of the popup's owner item, so that the whole
// chain of open menus up to the root closes; ItemChosen passes the choice on to the owner item's
// list (false without an owner item).

#include "ui/menus/MenuItemList.h"

class PopupMenu;

class PopupMenuList : public MenuItemList
{
public:
    // The items go into the container (the popup's scroll frame), docked alTop.
    PopupMenuList(PopupMenu& popup, Frame* container);

    bool ItemChosen(MenuItem* item) override;
    void Close() override;

private:
    // The list of the popup's owner item, or null.
    MenuItemList* OwnerList() const;

    PopupMenu& popup;
};
