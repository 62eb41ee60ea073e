#pragma once

// The fortress of the selected land while it is being built or repaired: its integrity
// ("IntegrityLabel", a label whose caption is the template of the percentage), the supplies
// already allocated to it ("AllocatedInfo") and what the repair of every part still needs
// ("RequiredInfo", which shows the summary's own copy of it). The children come from the library
// record "ConstructionSummary".

#include "app/panels/CompositePanel.h"
#include "ui/components/ChildBindings.h"
#include "world/economy/Stock.h"

class Label;
class SuppliesInfo;

class ConstructionSummary : public CompositePanel
{
public:
    static constexpr const char* ClassNameText = "ConstructionSummary";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    ConstructionSummary(Frame* parent, const Node& node);

    void BindChildren() override;
    // Shows the fortress of the selected land; nothing changes when that land has none.
    void Refresh();

    const Stock& RequiredStock() const { return required; }

private:
    Stock required{Stock::Unmade()};
    Label* integrityLabel = nullptr;
    SuppliesInfo* allocatedInfo = nullptr;
    SuppliesInfo* requiredInfo = nullptr;
};
