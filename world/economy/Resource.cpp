/*
 * Reads a resource's Supply values and its automatic-trade purpose from the node's "Purpose" text.
 */
#include "world/economy/Resource.h"

#include "world/rules/NodeValues.h"

Resource::Resource(const Node* node) : Supply(node), purpose(ParsePurpose(ChildText(node, "Purpose"))) {}

SupplyPurpose Resource::ParsePurpose(const char* keyword)
{
    if (SameId(keyword, "spUpkeep"))
        return spUpkeep;
    if (SameId(keyword, "spInputs"))
        return spInputs;
    if (SameId(keyword, "spArmor"))
        return spArmor;
    // Any other keyword ends here.
    return spUniversal;
}
