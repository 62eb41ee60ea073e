#pragma once

// A separator line between the items of a popup menu: a PopupMenuItem without caption, icon or
// tag, drawn by the same look as a line along its top row.

#include "ui/menus/PopupMenuItem.h"

class MenuSeparator : public PopupMenuItem
{
public:
    explicit MenuSeparator(PopupMenu& popup);
    // A "Separator" entry: its name only.
    MenuSeparator(PopupMenu& popup, const Node& node);
};
