/*
 * Builds the recruit control in the CompoundControl order: actions, then the class record, then
 * the unit type named by the record. The number is a u16 that the actions move and that
 * UpdateNumber shows, repainting only on change.
 */
#include "app/controls/RecruitControl.h"
#include "ui/controls/Button.h"

#include "app/controls/SpinControl.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Label.h"
#include "world/military/UnitType.h"

const BoundChild RecruitControl::BoundChildren[] = {
    RequiredChild<&RecruitControl::branchButton>("BranchButton"),
    RequiredChild<&RecruitControl::leftSpin>("LeftSpin"),
    RequiredChild<&RecruitControl::rightSpin>("RightSpin"),
    RequiredChild<&RecruitControl::numberLabel>("NumberLabel", "d"),
    RequiredChild<&RecruitControl::cost>("Cost"),
};

const ChildBindings RecruitControl::Bindings(BoundChildren);

RecruitControl::RecruitControl(Frame* parent, const Node& node) : UnitControl(parent, node)
{
    // ShowInfo is a UnitControl member, so the template argument is given explicitly; otherwise T
    // would be deduced both as RecruitControl and as UnitControl.
    AddMethod<UnitControl>("ShowInfo", this, &UnitControl::ShowInfo);
    AddMethod("MinNumber", this, &RecruitControl::MinNumber);
    AddMethod("DecNumber", this, &RecruitControl::DecNumber);
    AddMethod("IncNumber", this, &RecruitControl::IncNumber);
    AddMethod("MaxNumber", this, &RecruitControl::MaxNumber);
    LoadClassRecord(ClassNameText);
    // Looked up after the class record; BindChildren later reads unitType to fill the cost.
    FindUnitType(node);
}

void RecruitControl::BindChildren()
{
    ShowBranch();
    cost->SetStock(unitType ? &unitType->GetCost() : nullptr);
    // Shown directly because number already starts at 0, so UpdateNumber would write nothing.
    ShowNumber(numberLabel, 0);
}

void RecruitControl::SetNumber(u16 value)
{
    UpdateNumber(numberLabel, number, value);
}

void RecruitControl::MinNumber()
{
    SetNumber(0);
    Changed();
}

void RecruitControl::DecNumber()
{
    SetNumber(Step(number, -1));
    Changed();
}

void RecruitControl::IncNumber()
{
    SetNumber(Step(number, 1));
    Changed();
}

void RecruitControl::MaxNumber()
{
    // This is whatever the owner last set; it stays 0 until then, so MaxNumber acts like
    // MinNumber.
    SetNumber(maximum);
    Changed();
}
