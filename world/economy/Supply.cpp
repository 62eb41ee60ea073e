/*
 * Reads the bound on a supply's quantity; without a "MaxQuantity" child the bound is 0.
 */
#include "world/economy/Supply.h"

#include "world/rules/NodeValues.h"

Supply::Supply(const Node* node) : Entity(node), maxQuantity(u16(ChildInteger(node, "MaxQuantity", 0))) {}
