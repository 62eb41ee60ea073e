#pragma once

// A good the world counts: a Resource of the "Stock" section or a Product of the "Production"
// section. MaxQuantity bounds what a treasury keeps after the turn's income.

#include "foundation/Types.h"
#include "world/rules/Entity.h"

class Supply : public Entity
{
public:
    explicit Supply(const Node* node);

    u16 GetMaxQuantity() const { return maxQuantity; }

private:
    u16 maxQuantity = 0;
};
