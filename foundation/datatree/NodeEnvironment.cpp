/*
 * Base environment for headless nodes: no shared empty node, unscaled lengths, and default texts.
 */
#include "foundation/datatree/NodeEnvironment.h"

Node* NodeEnvironment::EmptyNode()
{
    return nullptr;
}

i16 NodeEnvironment::ScaleDesign(i16 length) const
{
    return length;
}

const char* NodeEnvironment::LookupDotted(const char*, const char* defaultText) const
{
    return defaultText;
}
