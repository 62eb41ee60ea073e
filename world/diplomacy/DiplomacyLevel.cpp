/*
 * Reads a diplomacy level's rating band, alteration and permission flags from its node, and
 * measures how far a rating lies outside the band.
 */
#include "world/diplomacy/DiplomacyLevel.h"

#include "foundation/datatree/Node.h"
#include "world/diplomacy/Alteration.h"
#include "world/rules/NodeValues.h"

DiplomacyLevel::DiplomacyLevel(const Node* node) : Entity(node)
{
    // Without a "Rating" child the band stays 0 to 100.
    const Node* rating = node ? node->FindChild("Rating") : nullptr;
    if (rating)
    {
        minimum = u8(rating->GetInteger(0, 0));
        maximum = u8(rating->GetInteger(1, 100));
    }
    // The alteration is built even for a missing child, so GetAlteration always has an object; the
    // destructor deletes it.
    alteration = new Alteration(node ? node->FindChild("Alteration") : nullptr);
    tradePact = ChildFlag(node, "TradePact");
    allowAttack = ChildFlag(node, "AllowAttack");
    allowRobbery = ChildFlag(node, "AllowRobbery");
    shareScout = ChildFlag(node, "ShareScout");
    allowPass = ChildFlag(node, "AllowPass");
}

DiplomacyLevel::~DiplomacyLevel()
{
    delete alteration;
}

u8 DiplomacyLevel::DistanceTo(u8 rating) const
{
    // Example: with a band of 40 to 60, rating 35 gives 5 and rating 70 gives 10.
    if (rating < minimum)
        return u8(minimum - rating);
    if (rating > maximum)
        return u8(rating - maximum);
    return 0;
}
