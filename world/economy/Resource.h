#pragma once

// A resource of the world's "Stock" section. Every Stock holds one quantity per resource in the
// section's order; the first resource is money.

#include "world/economy/Supply.h"

// What automatic trade does with a resource.
enum SupplyPurpose : u8
{
    spUniversal = 0,
    spUpkeep = 1,
    spInputs = 2,
    spArmor = 3,
};

class Resource : public Supply
{
public:
    explicit Resource(const Node* node);

    SupplyPurpose GetPurpose() const { return purpose; }

    // The keyword's value, compared case-sensitively; spUniversal for a null or unknown keyword.
    static SupplyPurpose ParsePurpose(const char* keyword);

private:
    SupplyPurpose purpose = spUniversal;
};
