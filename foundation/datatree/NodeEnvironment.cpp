#include "foundation/datatree/NodeEnvironment.h"

NodeEnvironment* NodeEnvironment::current = nullptr;

NodeEnvironment::NodeEnvironment()
{
    current = this;
}

NodeEnvironment::~NodeEnvironment()
{
    if (current == this)
        current = nullptr;
}
