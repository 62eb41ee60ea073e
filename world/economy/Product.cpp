#include "world/economy/Product.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"
#include "world/rules/World.h"

Product::Product(const Node* node)
    : Supply(node), cost(u16(ChildInteger(node, "Cost", 0))),
      avgQuantity(u16(ChildInteger(node, "AvgQuantity", 0)))
{
    World* world = World::Current();
    if (world && node)
        resource = world->FindResource(node->GetType());
    // An "Output" key without a value yields nothing; without the key each unit yields one.
    const Node* outputNode = node ? node->FindChild("Output") : nullptr;
    if (outputNode)
        output = u16(outputNode->GetInteger(0, 0));
}
