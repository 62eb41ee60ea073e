/*
 * Reads a weapon from its node: the "Damage" value becomes the general damage and each child of
 * "Damage" becomes one shield and damage pair. DamageAgainst looks a shield up in that table and
 * falls back to the general damage.
 */
#include "world/military/Weapon.h"

#include "foundation/datatree/Node.h"
#include "world/rules/World.h"

Weapon::Weapon(const Node* node) : Entity(node)
{
    const Node* damageNode = node ? node->FindChild("Damage") : nullptr;
    if (!damageNode)
        return;
    damage = u8(damageNode->GetInteger(0, 0));
    World* world = World::Current();
    // The block is sized once to the child count; if that fails, the weapon keeps its general
    // damage with an empty table.
    if (!damageTable.Reset(damageNode->ChildCount()))
        return;
    for (u16 i = 0; i < damageNode->ChildCount(); i++)
    {
        const Node* child = damageNode->Child(i);
        (void)damageTable.Emplace(world ? world->FindShield(child->GetName()) : nullptr,
                                  u8(child->GetInteger(0, 0)));
    }
}

u8 Weapon::DamageAgainst(const Shield* shield) const
{
    // A null shield skips the table, so pairs whose shield name went unresolved are never matched.
    if (shield)
        for (const DamagePair* pair : damageTable)
            if (pair->shield == shield)
                return pair->damage;
    return damage;
}
