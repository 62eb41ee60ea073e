/*
 * Finds the supply named in the placing record and shows it in the bound "ValueInfo" panel.
 */
#include "app/controls/SupplyControl.h"

#include "app/panels/EntityInfo.h"
#include "foundation/datatree/Node.h"
#include "world/economy/Resource.h"
#include "world/rules/World.h"

SupplyControl::SupplyControl(Frame* parent, const Node& node, const char* classNameText)
    : CompoundControl(parent, node)
{
    className = classNameText;
}

void SupplyControl::FindResource(const Node& node)
{
    const World* world = World::Current();
    const char* id = node.GetText(0);
    // A missing world or missing id leaves the supply null, which ShowResource then passes on.
    resource = world && id ? world->FindResource(id) : nullptr;
}

void SupplyControl::ShowResource()
{
    valueInfo->SetEntity(resource);
}
