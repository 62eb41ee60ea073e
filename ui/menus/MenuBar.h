#pragma once

// A strip of menu items inside a form ("MenuBar" control class and look class): each item opens
// its submenu below itself or, without one, is chosen by a tap.
//
// Record: one alignment keyword (alTop when none); children whose type is "MenuItem" (the type is
// the name when none is written) become MenuBarItems, after the usual children of a frame
// ("Include", "Space", registered classes) were tried. An item entry with children gets a submenu
// of those children (PopupMenu).
//
// The look gives the bar's thickness ("Size", both width and height: the docking stretches the
// other side) and its border.

#include "ui/components/Frame.h"
#include "ui/menus/MenuItemList.h"

class MenuBarItem;

class MenuBar : public Frame
{
public:
    MenuBar(Frame* parent, Alignment align = alTop);
    MenuBar(Frame* parent, const Node& node);
    ~MenuBar() override;

    void ReadAlign(const Node& node) override;
    bool ReadChild(const Node& node) override;
    void ApplyLook() override;

    // A new item at the end; the bar owns it.
    MenuBarItem* AddItem(const char* caption);

    MenuItemList& List() { return list; }
    const MenuItemList& List() const { return list; }

private:
    MenuItemList list;
};
