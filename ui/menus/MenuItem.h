#pragma once

// One entry of a menu: a component placed by its list into the list's container, with a caption
// (an item without one is a separator), a tag for the program's use and an optional submenu, which
// it owns. The program connects its actions to an item's "Default" event, which fires when the item
// is chosen and, for an item with a submenu, just before the submenu opens (so that the submenu can
// be filled or brought up to date).
//
// The stylus: a press makes the item the selected one of its list and opens its submenu; a second
// press on a selected item with an open submenu closes the submenu and clears the selection. A
// release inside the item chooses it when it has a caption and no submenu. Choosing closes every
// menu of the chain first, then tells the lists, then fires "Default": the connected action runs
// with every menu closed, and may delete the menu (and so the item) it was chosen from, since the
// item touches nothing of itself once the event fired.
//
// Ownership: deleting an item (while the Application exists) deletes its submenu; a submenu that
// goes first clears the item's link to it. A new submenu replaces (and deletes) the old one.

#include "ui/components/Component.h"

class MenuItemList;
class PopupMenu;

class MenuItem : public Component
{
public:
    // Made in the list's container with the list's alignment, and appended to the list.
    MenuItem(MenuItemList* list, const char* caption);
    // Made from a "MenuItem" entry: its name, value 0 as the caption.
    MenuItem(MenuItemList* list, const Node& node);
    ~MenuItem() override;

    // The list decides the alignment.
    void ReadAlign(const Node&) override {}
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;

    // Opens the submenu beside the item, each kind of item in its own way; nothing without one.
    virtual void OpenSubmenu() = 0;
    // Closes the menus of the chain, tells the lists, then fires "Default".
    virtual void Choose();

    // A new empty submenu replaces the old one (which is deleted).
    PopupMenu* CreateSubmenu();
    // The item owns the popup from now on; an older submenu is deleted.
    void SetSubmenu(PopupMenu* popup);
    // The submenu is going: forgets it without touching it.
    void ForgetSubmenu(const PopupMenu* popup);
    // The list is going: forgets it.
    void ForgetList(const MenuItemList* gone);

    // Whether a frame's record reads the child as frames do ("Include", "Space" or a registered
    // class): menus try those before their item entries.
    static bool IsFrameChild(const Node& node);

    bool HasCaption() const;
    MenuItemList* List() const { return list; }
    PopupMenu* Submenu() const { return submenu; }
    u32 Tag() const { return tag; }
    void SetTag(u32 value) { tag = value; }

protected:
    // The screen rectangle of the item shrunk by the border of the frame that holds the menu (the
    // bar, or the popup): where a submenu opens beside it.
    Rect SubmenuAnchor(const Margins& holderBorder) const;
    // What both kinds do before placing the submenu: "Default" fires, then the submenu's focus
    // group is cleared. False when the item or its submenu went meanwhile.
    bool PrepareSubmenu();

private:
    void Join();

    u32 tag = 0;
    MenuItemList* list = nullptr;
    PopupMenu* submenu = nullptr;
};
