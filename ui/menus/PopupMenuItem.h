#pragma once

// An item of a popup menu ("PopupMenuItem" look class): a caption with an optional icon in the
// look's icon column, and a checked flag that the program keeps (the standard look does not draw
// it). Its height is the look's "Height", or its "Separator" for an item without caption; its width
// is what the popup's column gives it. Its submenu opens to the right of it.
//
// The icon belongs to its picture set and is not owned.

#include "ui/menus/MenuItem.h"

class Icon;
class PopupMenu;
class PopupMenuItemLook;

class PopupMenuItem : public MenuItem
{
public:
    PopupMenuItem(PopupMenu& popup, const char* caption, Icon* icon = nullptr);
    // A "MenuItem" entry: value 1 names an icon or, when no icon has that name, checks the item.
    PopupMenuItem(PopupMenu& popup, const Node& node);

    // The look's icon space, the caption's width in the look's font and the look's extra space, at
    // the present height; 0 x 0 without caption.
    Size GetSize() const override;
    void CaptionChanged() override;
    void ApplyLook() override;
    void OpenSubmenu() override;

    bool IsChecked() const { return checked != 0; }
    // A different value repaints a visible item.
    void SetChecked(bool flag);
    Icon* GetIcon() const { return icon; }
    PopupMenu& Popup() const { return popup; }
    // The look as a PopupMenuItemLook; null without a look or with a look of another kind.
    const PopupMenuItemLook* GetItemLook() const;

private:
    // The look's height for this kind of item.
    void TakeHeight();

    PopupMenu& popup;
    Icon* icon = nullptr;
    u8 checked = 0;
};
