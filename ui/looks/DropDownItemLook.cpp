#include "ui/looks/DropDownItemLook.h"

#include "foundation/datatree/Node.h"
#include "media/pictures/Icon.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/looks/ItemRow.h"

bool DropDownItemLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (node.IsName("Height"))
        height = node.GetScaledInteger(0, 0);
    else if (node.IsName("IconSpace"))
        iconSpace = node.GetScaledInteger(0, 0);
    else if (node.IsName("TextOffset"))
        textOffset = node.GetScaledInteger(0, 0);
    else if (node.IsName("ExtraSpace"))
        extraSpace = node.GetScaledInteger(0, 0);
    else
        return false;
    return true;
}

void DropDownItemLook::Draw(Component& component)
{
    const DropDownItem* item = dynamic_cast<const DropDownItem*>(&component);
    if (!item)
    {
        Look::Draw(component);
        return;
    }
    const DropDownList* list = item->List();
    DrawItemRow(*item, Current(), list && list->ShowsIcons(), item->GetIcon(), iconSpace, height, textOffset);
}
