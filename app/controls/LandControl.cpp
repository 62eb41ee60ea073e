/*
 * Fills a lands-dialog row from its land and the current player, and turns a tap into a call to
 * the installed picker followed by closing the form. The picker is one function pointer shared by
 * every row.
 */
#include "app/controls/LandControl.h"

#include "app/panels/LandInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

namespace
{
LandControl::LandPicker landPicker = nullptr;
} // namespace

const BoundChild LandControl::BoundChildren[] = {
    RequiredChild<&LandControl::landInfo>("LandInfo"),
    RequiredChild<&LandControl::productionInfo>("ProductionInfo"),
    RequiredChild<&LandControl::securedLabel>("SecuredLabel", "d"),
    RequiredChild<&LandControl::warningLabel>("WarningLabel", "d"),
};

const ChildBindings LandControl::Bindings(BoundChildren);

LandControl::LandControl(Frame* parent, Land* land) : RowControl(parent, ClassNameText), land(land)
{
    BindRow(Bindings);
}

void LandControl::BindChildren()
{
    landInfo->SetLand(land);
    productionInfo->SetStock(land ? &land->GetProduction() : nullptr);
    const Player* current = CurrentPlayer();
    // With no current player or no land the row counts as calm: SecuredLabel shows, but no number
    // is written into it.
    const bool calm = !current || !land || current->RevoltChance(land) == 0;
    if (current && land)
        ShowNumber(calm ? securedLabel : warningLabel, current->GuardLevel(land));
    securedLabel->SetVisible(calm);
    warningLabel->SetVisible(!calm);
}

void LandControl::SetLandPicker(LandPicker picker)
{
    landPicker = picker;
}

void LandControl::Act()
{
    // The picker may destroy the row; the watch reports that, and the form is then not reached
    // through the dead row.
    ComponentWatch self(this);
    if (landPicker && land)
        landPicker(land);
    if (self && form)
        form->Close();
}
