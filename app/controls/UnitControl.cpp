/*
 * Holds the unit type a troop control works on, and one information-sheet opener that every unit
 * control shares. The type is found by name, and its icon, its maximum and its sheet each do
 * nothing without it.
 */
#include "app/controls/UnitControl.h"

#include "foundation/datatree/Node.h"
#include "media/pictures/Icon.h"
#include "ui/controls/Button.h"
#include "world/military/UnitType.h"
#include "world/rules/World.h"

namespace
{
// There is one opener for all unit controls, not one per instance.
UnitControl::InfoOpener infoOpener = nullptr;
} // namespace

UnitControl::UnitControl(Frame* parent, const Node& node) : CompoundControl(parent, node) {}

u16 UnitControl::TypeMaxNumber() const
{
    return unitType ? unitType->GetMaxNumber() : 0;
}

void UnitControl::ShowInfo()
{
    if (infoOpener && unitType)
        infoOpener(unitType);
    Changed();
}

void UnitControl::SetInfoOpener(InfoOpener opener)
{
    infoOpener = opener;
}

UnitControl::InfoOpener UnitControl::GetInfoOpener()
{
    return infoOpener;
}

void UnitControl::FindUnitType(const Node& node)
{
    const World* world = World::Current();
    const char* id = node.GetText(0);
    unitType = world && id ? world->FindUnitType(id) : nullptr;
}

void UnitControl::ShowBranch()
{
    if (unitType)
        branchButton->SetPicture(unitType->GetIcon());
}
