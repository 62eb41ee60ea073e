#pragma once

// The base of the controls that set amounts of one supply (the trade and allocate controls): the
// supply that value 0 of the placing record names, shown in the "ValueInfo" panel. Both take their
// class's name as the name of their look.

#include "app/controls/CompoundControl.h"

class EntityInfo;
class Resource;

class SupplyControl : public CompoundControl
{
public:
    Resource* GetResource() const { return resource; }

protected:
    SupplyControl(Frame* parent, const Node& node, const char* classNameText);

    // After the class record: the supply named by the placing record's value 0 (none when the
    // world has no such supply).
    void FindResource(const Node& node);
    // Shows the supply in "ValueInfo"; called once the children are bound.
    void ShowResource();

    Resource* resource = nullptr;
    // The "ValueInfo" panel, which each control's table binds.
    EntityInfo* valueInfo = nullptr;
};
