/*
 * Builds separators with no caption or icon, taking only the record entry's name.
 */
#include "ui/menus/MenuSeparator.h"

#include "foundation/datatree/Node.h"

MenuSeparator::MenuSeparator(PopupMenu& popup) : PopupMenuItem(popup, nullptr) {}

MenuSeparator::MenuSeparator(PopupMenu& popup, const Node& node) : PopupMenuItem(popup, nullptr)
{
    SetName(node.GetName());
}
