#pragma once

// The items of one menu: a menu bar's strip or a popup's column. The list places every new item
// into its container (the bar itself, or the popup's scroll frame) with the list's alignment, keeps
// the items in the order they were made and knows the selected one, which the container's form's
// focus group highlights.
//
// The open chain. A menu's selected item may have its submenu open, whose own selected item may
// have its submenu open, and so on. Close and ItemChosen run up that chain: a popup's list passes
// them to the list of its owner item (PopupMenuList), so that choosing an item deep in the chain
// closes every menu up to the root and tells every list on the way.
//
// The list does not own its items: they are children of the container, which deletes them. An item
// leaves its list when it goes; a list that goes first clears every item's link to it.

#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/datatree/Alignment.h"

class Frame;
class MenuItem;

class MenuItemList
{
public:
    MenuItemList(Frame* container, Alignment itemAlign);
    virtual ~MenuItemList();

    MenuItemList(const MenuItemList&) = delete;
    MenuItemList& operator=(const MenuItemList&) = delete;

    // Stores the item (null: none) and has the container's form's focus group select it, so that
    // the previous item and the new one repaint.
    virtual void SetCurrent(MenuItem* item);
    // An item of this list or of a submenu below it was chosen; false here.
    virtual bool ItemChosen(MenuItem* item);
    // Clears the selection; a popup's list also closes its popup and the menus above it.
    virtual void Close();

    // The first item of that name in list order; an item that does not match but has a submenu has
    // its submenu searched before the next item. Null when nothing matches.
    MenuItem* Find(const char* name) const;
    // Appends the item; nothing when it is listed already.
    void Add(MenuItem* item);
    // Takes the item out of the list (and out of the selection); nothing when it is not listed.
    void Remove(MenuItem* item);

    Frame* Container() const { return container; }
    Alignment ItemAlign() const { return itemAlign; }
    MenuItem* Current() const { return current; }
    const PointerArray<MenuItem>& Items() const { return items; }
    u16 Count() const { return items.Count(); }
    MenuItem* ItemAt(u16 index) const { return items.At(index); }

private:
    Frame* container;
    Alignment itemAlign;
    MenuItem* current = nullptr;
    PointerArray<MenuItem> items;
};
