#pragma once

// A kind of protection of the "Shields" section; its Strength divides the chance to be hit.

#include "foundation/Types.h"
#include "world/rules/Entity.h"

class Shield : public Entity
{
public:
    explicit Shield(const Node* node);

    u8 GetStrength() const { return strength; }

private:
    u8 strength = 0;
};
