/*
 * Sizes a bar item from its caption. The width is the caption's text width in the look's font plus
 * the MenuBarItemLook's extra space, and the height is left as it is. A caption change and a new
 * look both re-size the item. Opening the submenu anchors it to the item's rectangle shrunk by the
 * bar's border.
 */
#include "ui/menus/MenuBarItem.h"

#include "media/fonts/TextLayout.h"
#include "ui/components/ComponentWatch.h"
#include "ui/looks/MenuBarItemLook.h"
#include "ui/menus/MenuBar.h"
#include "ui/menus/PopupMenu.h"

#include <cstring>

MenuBarItem::MenuBarItem(MenuBar& bar, const char* caption) : MenuItem(&bar.List(), caption), bar(bar)
{
    className = MenuBarItemLook::KindName;
}

MenuBarItem::MenuBarItem(MenuBar& bar, const Node& node) : MenuItem(&bar.List(), node), bar(bar)
{
    className = MenuBarItemLook::KindName;
}

const MenuBarItemLook* MenuBarItem::GetItemLook() const
{
    // The kind is compared as a string so that the static_cast below only ever runs on a real
    // MenuBarItemLook.
    if (!look || std::strcmp(look->Kind(), MenuBarItemLook::KindName) != 0)
        return nullptr;
    return static_cast<const MenuBarItemLook*>(look);
}

Size MenuBarItem::GetSize() const
{
    const MenuBarItemLook* itemLook = GetItemLook();
    i32 width = TextWidth(look ? look->GetFont() : nullptr, GetCaption());
    if (itemLook)
        width += itemLook->ExtraSpace();
    // The width is clamped to fit i16. For example, a text width of 32760 plus an extra space of
    // 20 gives 32780, which becomes 32767.
    return Size(i16(width > 32767 ? 32767 : width), size.height);
}

void MenuBarItem::TakeSize()
{
    SetSize(GetSize());
}

void MenuBarItem::CaptionChanged()
{
    ComponentWatch self(this);
    TakeSize();
    // Resizing can delete the item, so it is only invalidated if it still exists.
    if (self)
        Invalidate();
}

void MenuBarItem::ApplyLook()
{
    TakeSize();
}

void MenuBarItem::OpenSubmenu()
{
    // Stops when there is no submenu, or when the item or its submenu went while "Default" fired.
    if (!PrepareSubmenu())
        return;
    Submenu()->ShowBeside(SubmenuAnchor(bar.Border()), false);
}
