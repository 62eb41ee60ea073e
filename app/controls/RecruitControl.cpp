#include "app/controls/RecruitControl.h"

#include "app/controls/SpinControl.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Label.h"
#include "world/military/UnitType.h"

namespace
{
constexpr BoundChild RecruitControlChildren[] = {
    {"BranchButton", true},     {"LeftSpin", true}, {"RightSpin", true},
    {"NumberLabel", true, "d"}, {"Cost", true},
};
} // namespace

const ChildBindings RecruitControl::Bindings(RecruitControlChildren);

RecruitControl::RecruitControl(Frame* parent, const Node& node) : UnitControl(parent, node)
{
    AddMethod<UnitControl>("ShowInfo", this, &UnitControl::ShowInfo);
    AddMethod("MinNumber", this, &RecruitControl::MinNumber);
    AddMethod("DecNumber", this, &RecruitControl::DecNumber);
    AddMethod("IncNumber", this, &RecruitControl::IncNumber);
    AddMethod("MaxNumber", this, &RecruitControl::MaxNumber);
    LoadClassRecord(ClassNameText);
    FindUnitType(node);
}

void RecruitControl::BindChildren()
{
    leftSpin = dynamic_cast<SpinControl*>(FindChild("LeftSpin"));
    rightSpin = dynamic_cast<SpinControl*>(FindChild("RightSpin"));
    numberLabel = dynamic_cast<Label*>(FindChild("NumberLabel"));
    cost = dynamic_cast<SuppliesInfo*>(FindChild("Cost"));
    BindBranch();
    if (cost)
        cost->SetStock(unitType ? &unitType->GetCost() : nullptr);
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
    SetNumber(maximum);
    Changed();
}
