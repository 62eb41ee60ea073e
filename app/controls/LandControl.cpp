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
constexpr BoundChild LandControlChildren[] = {
    {"LandInfo", true},
    {"ProductionInfo", true},
    {"SecuredLabel", true, "d"},
    {"WarningLabel", true, "d"},
};

LandControl::LandPicker landPicker = nullptr;

void SetShown(Component* component, bool shown)
{
    if (component)
        component->SetVisible(shown);
}
} // namespace

const ChildBindings LandControl::Bindings(LandControlChildren);

LandControl::LandControl(Frame* parent, Land* land) : RowControl(parent, ClassNameText), land(land)
{
    BindRow(Bindings);
}

void LandControl::BindChildren()
{
    if (auto* info = dynamic_cast<LandInfo*>(FindChild("LandInfo")))
        info->SetLand(land);
    if (auto* production = dynamic_cast<SuppliesInfo*>(FindChild("ProductionInfo")))
        production->SetStock(land ? &land->GetProduction() : nullptr);
    auto* secured = dynamic_cast<Label*>(FindChild("SecuredLabel"));
    auto* warning = dynamic_cast<Label*>(FindChild("WarningLabel"));
    const Player* current = CurrentPlayer();
    const bool calm = !current || !land || current->RevoltChance(land) == 0;
    Label* shown = calm ? secured : warning;
    if (shown && current && land)
        ShowNumber(shown, current->GuardLevel(land));
    SetShown(secured, calm);
    SetShown(warning, !calm);
}

void LandControl::SetLandPicker(LandPicker picker)
{
    landPicker = picker;
}

void LandControl::Act()
{
    ComponentWatch self(this);
    if (landPicker && land)
        landPicker(land);
    if (self && form)
        form->Close();
}
