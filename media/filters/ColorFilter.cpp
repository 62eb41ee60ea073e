/*
 * The base takes the node's name, then the operand reads the node's values.
 */
#include "media/filters/ColorFilter.h"

ColorFilter::ColorFilter(const Node& node) : Filter(node), color(node) {}
