#pragma once

// An item of a menu bar ("MenuBarItem" look class): its caption, as wide as the caption in the
// look's font plus the look's extra space; the bar's strip gives it its height. Its submenu opens
// below it (above it where it would leave the screen).

#include "ui/menus/MenuItem.h"

class MenuBar;
class MenuBarItemLook;

class MenuBarItem : public MenuItem
{
public:
    MenuBarItem(MenuBar& bar, const char* caption);
    MenuBarItem(MenuBar& bar, const Node& node);

    // The caption's width in the look's font plus the look's extra space, at the present height.
    Size GetSize() const override;
    void CaptionChanged() override;
    void ApplyLook() override;
    void OpenSubmenu() override;

    MenuBar& Bar() const { return bar; }
    // The look as a MenuBarItemLook; null without a look or with a look of another kind.
    const MenuBarItemLook* GetItemLook() const;

private:
    void TakeSize();

    MenuBar& bar;
};
