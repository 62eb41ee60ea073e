/*
 * Reads the alpha from the node's first integer value, 128 by default.
 */
#include "media/filters/AlphaFilter.h"

#include "foundation/datatree/Node.h"

AlphaFilter::AlphaFilter(const Node& node) : Filter(node), alpha(u8(node.GetInteger(0, 128))) {}
