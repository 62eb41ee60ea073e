/*
 * Fills and shows the information sheet of one unit type. Run fetches the sheet from the form
 * cache and calls ShowUnit, which writes the type's name, picture, cost and upkeep panels, seven
 * number labels through ShowValue and the description, then opens the sheet. Any press on the
 * sheet or beside it closes it.
 */
#include "app/dialogs/MilitaryDialog.h"

#include "app/GameApplication.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/military/UnitType.h"
#include "world/records/WorldText.h"

const BoundChild MilitaryDialog::BoundChildren[] = {
    RequiredChild<&MilitaryDialog::unitPicture>("UnitPicture"),
    RequiredChild<&MilitaryDialog::costInfo>("CostInfo"),
    RequiredChild<&MilitaryDialog::upkeepInfo>("UpkeepInfo"),
    RequiredChild<&MilitaryDialog::strengthLabel>("StrengthLabel", "d"),
    RequiredChild<&MilitaryDialog::speedLabel>("SpeedLabel", "d"),
    RequiredChild<&MilitaryDialog::attackLabel>("AttackLabel", "d"),
    RequiredChild<&MilitaryDialog::defenseLabel>("DefenseLabel", "d"),
    RequiredChild<&MilitaryDialog::rangeLabel>("RangeLabel", "d"),
    RequiredChild<&MilitaryDialog::diggingLabel>("DiggingLabel", "d"),
    RequiredChild<&MilitaryDialog::siegeLabel>("SiegeLabel", "d"),
    RequiredChild<&MilitaryDialog::descriptionLabel>("DescriptionLabel"),
};

const ChildBindings MilitaryDialog::Bindings(BoundChildren, &Dialog::Bindings);

MilitaryDialog::MilitaryDialog(const Node& node) : Dialog(node) {}

MilitaryDialog::~MilitaryDialog() = default;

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
    // A null type leaves the sheet unchanged and closed.
    if (!type)
        return;
    SetCaption(type->GetName());
    unitPicture->SetPicture(type->GetLargePicture());
    // The panels get pointers into the type, which must outlive the showing.
    costInfo->SetStock(&type->GetCost());
    upkeepInfo->SetStock(&type->GetUpkeep());
    // Strength, speed, attack and defence always show their numbers.
    ShowValue(strengthLabel, type->GetStrength(), true);
    ShowValue(speedLabel, type->GetSpeed(), true);
    ShowValue(attackLabel, type->GetAttack(), true);
    ShowValue(defenseLabel, type->GetDefense(), true);
    // Range shows only from 2 up, so 0 and 1 read as "NotAvailable"; digging and siege show
    // whenever they are not 0.
    ShowValue(rangeLabel, type->GetRange(), type->GetRange() >= 2);
    ShowValue(diggingLabel, type->GetDigging(), type->GetDigging() != 0);
    ShowValue(siegeLabel, type->GetSiege(), type->GetSiege() != 0);
    descriptionLabel->SetCaption(type->GetDescription());
    // Opened last, once every child is filled.
    Open();
}

void MilitaryDialog::Run(UnitType* type)
{
    GameApplication* game = GameApplication::Current();
    // A missing game, or a cached form of another class, shows nothing.
    if (auto* sheet =
            game ? dynamic_cast<MilitaryDialog*>(game->Forms().ShowForm("MilitaryDialog")) : nullptr)
        sheet->ShowUnit(type);
}

bool MilitaryDialog::StylusDown(StylusEvent&)
{
    // Any press on the sheet closes it and is consumed.
    Close();
    return true;
}

bool MilitaryDialog::StylusOutside(StylusEvent&)
{
    // A press beside the sheet closes it as well.
    Close();
    return true;
}
