/*
 * Reads a menu bar's size and gives the bar a default border.
 */
#include "ui/looks/MenuBarLook.h"

#include "foundation/datatree/Node.h"

MenuBarLook::MenuBarLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    // Set before the factory loads the entry, so a "Border" property in the entry replaces this 2.
    SetBorder(Margins(2));
}

bool MenuBarLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (!node.IsName("Size"))
        return false;
    size = node.GetScaledInteger(0, 0);
    return true;
}
