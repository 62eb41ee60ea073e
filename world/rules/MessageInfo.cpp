/*
 * Reads a message from a non-null node: its name, three values, and a picture found by name.
 */
#include "world/rules/MessageInfo.h"

#include "foundation/datatree/Node.h"
#include "world/rules/WorldResources.h"

MessageInfo::MessageInfo(const Node* node)
    : key(node->GetName()), caption(node->GetText(0)), text(node->GetText(1)),
      picture(FindWorldPicture(node->GetText(2)))
{
}
