/*
 * Reads the five rating changes from a diplomacy level's alteration node, casting each child's
 * integer to a signed byte.
 */
#include "world/diplomacy/Alteration.h"

#include "world/rules/NodeValues.h"

Alteration::Alteration(const Node* node)
    : attack(i8(ChildInteger(node, "Attack", 0))), attackAlly(i8(ChildInteger(node, "AttackAlly", 0))),
      attackEnemy(i8(ChildInteger(node, "AttackEnemy", 0))), gift(i8(ChildInteger(node, "Gift", 0))),
      turn(i8(ChildInteger(node, "Turn", 0)))
{
}
