#include "app/dialogs/MilitaryDialog.h"

#include "app/GameApplication.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/military/UnitType.h"
#include "world/records/WorldText.h"

namespace
{
constexpr BoundChild MilitaryDialogChildren[] = {
    {"UnitPicture", true},        {"CostInfo", true},         {"UpkeepInfo", true},
    {"StrengthLabel", true, "d"}, {"SpeedLabel", true, "d"},  {"AttackLabel", true, "d"},
    {"DefenseLabel", true, "d"},  {"RangeLabel", true, "d"},  {"DiggingLabel", true, "d"},
    {"SiegeLabel", true, "d"},    {"DescriptionLabel", true},
};
} // namespace

const ChildBindings MilitaryDialog::Bindings(MilitaryDialogChildren, &Dialog::Bindings);

MilitaryDialog::MilitaryDialog(const Node& node) : Dialog(node) {}

MilitaryDialog::~MilitaryDialog() = default;

void MilitaryDialog::BindChildren()
{
    Dialog::BindChildren();
    unitPicture = dynamic_cast<Image*>(FindChild("UnitPicture"));
    costInfo = dynamic_cast<SuppliesInfo*>(FindChild("CostInfo"));
    upkeepInfo = dynamic_cast<SuppliesInfo*>(FindChild("UpkeepInfo"));
    strengthLabel = dynamic_cast<Label*>(FindChild("StrengthLabel"));
    speedLabel = dynamic_cast<Label*>(FindChild("SpeedLabel"));
    attackLabel = dynamic_cast<Label*>(FindChild("AttackLabel"));
    defenseLabel = dynamic_cast<Label*>(FindChild("DefenseLabel"));
    rangeLabel = dynamic_cast<Label*>(FindChild("RangeLabel"));
    diggingLabel = dynamic_cast<Label*>(FindChild("DiggingLabel"));
    siegeLabel = dynamic_cast<Label*>(FindChild("SiegeLabel"));
    descriptionLabel = dynamic_cast<Label*>(FindChild("DescriptionLabel"));
}

void MilitaryDialog::ShowValue(Label* label, i32 value, bool available)
{
    if (!label)
        return;
    if (available)
        label->SetCaption(nullptr, value);
    else
        // The text is data: filled with no number, it shows as written.
        label->FormatCaption(WorldText("NotAvailable"));
}

void MilitaryDialog::ShowUnit(UnitType* type)
{
    if (!type)
        return;
    SetCaption(type->GetName());
    if (unitPicture)
        unitPicture->SetPicture(type->GetLargePicture());
    if (costInfo)
        costInfo->SetStock(&type->GetCost());
    if (upkeepInfo)
        upkeepInfo->SetStock(&type->GetUpkeep());
    ShowValue(strengthLabel, type->GetStrength(), true);
    ShowValue(speedLabel, type->GetSpeed(), true);
    ShowValue(attackLabel, type->GetAttack(), true);
    ShowValue(defenseLabel, type->GetDefense(), true);
    ShowValue(rangeLabel, type->GetRange(), type->GetRange() >= 2);
    ShowValue(diggingLabel, type->GetDigging(), type->GetDigging() != 0);
    ShowValue(siegeLabel, type->GetSiege(), type->GetSiege() != 0);
    if (descriptionLabel)
        descriptionLabel->SetCaption(type->GetDescription());
    Open();
}

void MilitaryDialog::Run(UnitType* type)
{
    GameApplication* game = GameApplication::Current();
    if (auto* sheet =
            game ? dynamic_cast<MilitaryDialog*>(game->Forms().ShowForm("MilitaryDialog")) : nullptr)
        sheet->ShowUnit(type);
}

bool MilitaryDialog::StylusDown(StylusEvent&)
{
    Close();
    return true;
}

bool MilitaryDialog::StylusOutside(StylusEvent&)
{
    Close();
    return true;
}
