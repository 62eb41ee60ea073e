/*
 * Reads a shield's Strength from its node, 0 when absent, kept as one byte.
 */
#include "world/military/Shield.h"

#include "world/rules/NodeValues.h"

Shield::Shield(const Node* node) : Entity(node), strength(u8(ChildInteger(node, "Strength", 0))) {}
