/*
 * Shows a land's name, nation, population and production in four bound children. The land pointer
 * is stored and pushed to them again on every refresh.
 */
#include "app/panels/LandBrief.h"

#include "app/panels/EntityInfo.h"
#include "app/panels/LandInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Label.h"
#include "world/map/Land.h"
#include "world/people/Nation.h"

const BoundChild LandBrief::BoundChildren[] = {
    RequiredChild<&LandBrief::landInfo>("LandInfo"),
    RequiredChild<&LandBrief::nation>("Nation"),
    RequiredChild<&LandBrief::population>("Population", "d"),
    RequiredChild<&LandBrief::production>("Production"),
};

const ChildBindings LandBrief::Bindings(BoundChildren);

// Delegates with its own class name, so a brief loads the LandBrief record while the summaries
// pass the names of theirs.
LandBrief::LandBrief(Frame* parent, const Node& node) : LandBrief(parent, node, ClassNameText) {}

LandBrief::LandBrief(Frame* parent, const Node& node, const char* definition)
    : CompositePanel(parent, node, definition)
{
}

void LandBrief::SetLand(Land* shown)
{
    land = shown;
    Refresh();
}

void LandBrief::Refresh()
{
    RefreshBrief();
}

void LandBrief::RefreshBrief()
{
    landInfo->SetLand(land);
    nation->SetEntity(land ? land->GetNation() : nullptr);
    // Without a land the population label keeps its last caption, while the other three children
    // are cleared.
    if (land)
        population->SetCaption(nullptr, i32(land->GetPopulation()));
    production->SetStock(land ? &land->GetProduction() : nullptr);
}
