#include "app/panels/ConstructionSummary.h"

#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Label.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/session/Session.h"

namespace
{
constexpr BoundChild ConstructionSummaryChildren[] = {
    {"IntegrityLabel", true, "d"},
    {"AllocatedInfo", true},
    {"RequiredInfo", true},
};
} // namespace

const ChildBindings ConstructionSummary::Bindings(ConstructionSummaryChildren);

ConstructionSummary::ConstructionSummary(Frame* parent, const Node& node)
    : CompositePanel(parent, node, ClassNameText)
{
}

void ConstructionSummary::BindChildren()
{
    integrityLabel = dynamic_cast<Label*>(FindChild("IntegrityLabel"));
    allocatedInfo = dynamic_cast<SuppliesInfo*>(FindChild("AllocatedInfo"));
    requiredInfo = dynamic_cast<SuppliesInfo*>(FindChild("RequiredInfo"));
    if (requiredInfo)
        requiredInfo->SetStock(&required);
}

void ConstructionSummary::Refresh()
{
    const Land* land = Session::GetSelectedLand();
    Fortress* fortress = land ? land->GetFortress() : nullptr;
    if (!fortress)
        return;
    if (integrityLabel)
        integrityLabel->SetCaption(nullptr, i32(fortress->GetIntegrity()));
    if (allocatedInfo)
        allocatedInfo->SetStock(&fortress->GetStock());
    required = fortress->GetRequiredStock();
    if (requiredInfo)
        requiredInfo->UpdateInfo();
}
