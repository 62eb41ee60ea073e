/*
 * Builds a menu bar from its record or from code, and sizes it from its look. Children that frames
 * read go to Frame. Other "MenuItem" entries become bar items, and an entry with children also
 * gets a PopupMenu. ApplyLook takes the thickness and the border only from a MenuBarLook.
 */
#include "ui/menus/MenuBar.h"

#include "foundation/datatree/Node.h"
#include "ui/components/ComponentWatch.h"
#include "ui/looks/MenuBarLook.h"
#include "ui/menus/MenuBarItem.h"
#include "ui/menus/PopupMenu.h"

#include <cstring>

MenuBar::MenuBar(Frame* parent, Alignment align) : Frame(parent, align), list(this, alLeft)
{
    className = MenuBarLook::KindName;
}

MenuBar::MenuBar(Frame* parent, const Node& node) : Frame(parent, node), list(this, alLeft) {}

MenuBar::~MenuBar() = default;

void MenuBar::ReadAlign(const Node& node)
{
    SetAlign(node.GetAlignment(0, alTop));
}

bool MenuBar::ReadChild(const Node& node)
{
    const bool usual = MenuItem::IsFrameChild(node);
    // A frame child wins even when its type is "MenuItem". An entry that is neither a frame child
    // nor a menu item also goes to Frame.
    if (usual || !node.IsType("MenuItem"))
        return Frame::ReadChild(node);
    // Loading the item can delete the bar; the watch tells whether it is still there before the
    // submenu is made.
    ComponentWatch self(this);
    auto* item = new MenuBarItem(*this, node);
    item->LoadFrom(node);
    if (self && node.ChildCount() > 0)
        new PopupMenu(item, node);
    return true;
}

void MenuBar::ApplyLook()
{
    Frame::ApplyLook();
    // With a look of another kind, only what Frame::ApplyLook did applies.
    if (!look || std::strcmp(look->Kind(), MenuBarLook::KindName) != 0)
        return;
    const auto* barLook = static_cast<const MenuBarLook*>(look);
    ComponentWatch self(this);
    // Both sides take the look's size; docking then stretches the side along the bar.
    SetSize(Size(barLook->Size(), barLook->Size()));
    if (self)
        SetBorder(barLook->GetBorder());
}

MenuBarItem* MenuBar::AddItem(const char* caption)
{
    auto* item = new MenuBarItem(*this, caption);
    item->Realize();
    return item;
}
