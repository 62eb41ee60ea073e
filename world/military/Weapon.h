#pragma once

// A kind of arms of the "Weapons" section: a damage against any shield, and a table of damages
// against particular shields. The children of "Damage" name shields; one naming no shield of the
// world keeps its pair with no shield, which no target matches.

#include "foundation/Types.h"
#include "foundation/containers/EntryBlock.h"
#include "world/rules/Entity.h"

class Shield;

class Weapon : public Entity
{
public:
    struct DamagePair
    {
        DamagePair(Shield* shield, u8 damage) : shield(shield), damage(damage) {}
        virtual ~DamagePair() = default;

        Shield* shield = nullptr;
        u8 damage = 0;
    };

    explicit Weapon(const Node* node);

    u8 GetDamage() const { return damage; }
    u16 DamagePairCount() const { return damageTable.Count(); }
    const DamagePair* DamagePairAt(u16 index) const { return damageTable.At(index); }
    // The damage of the first pair of that shield, else the general damage.
    u8 DamageAgainst(const Shield* shield) const;

private:
    u8 damage = 0;
    // All pairs in one block: a weapon takes one allocation for its table.
    EntryBlock<DamagePair> damageTable;
};
