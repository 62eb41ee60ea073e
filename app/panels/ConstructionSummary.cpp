/*
 * Fills the construction summary's three bound children from the fortress of the selected land.
 * The integrity goes into the label's one-number template. The allocated panel points at the
 * fortress's own stock. The required panel points at a copy kept in the summary.
 */
#include "app/panels/ConstructionSummary.h"

#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Label.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/session/Session.h"

const BoundChild ConstructionSummary::BoundChildren[] = {
    RequiredChild<&ConstructionSummary::integrityLabel>("IntegrityLabel", "d"),
    RequiredChild<&ConstructionSummary::allocatedInfo>("AllocatedInfo"),
    RequiredChild<&ConstructionSummary::requiredInfo>("RequiredInfo"),
};

const ChildBindings ConstructionSummary::Bindings(BoundChildren);

ConstructionSummary::ConstructionSummary(Frame* parent, const Node& node)
    : CompositePanel(parent, node, ClassNameText)
{
}

void ConstructionSummary::BindChildren()
{
    // The required panel is pointed once at the member copy, so Refresh only overwrites that copy
    // and asks the panel to show it again.
    requiredInfo->SetStock(&required);
}

void ConstructionSummary::Refresh()
{
    const Land* land = Session::GetSelectedLand();
    Fortress* fortress = land ? land->GetFortress() : nullptr;
    // Without a selected land or a fortress on it, every child keeps what it showed last.
    if (!fortress)
        return;
    integrityLabel->SetCaption(nullptr, i32(fortress->GetIntegrity()));
    allocatedInfo->SetStock(&fortress->GetStock());
    required = fortress->GetRequiredStock();
    requiredInfo->UpdateInfo();
}
