#pragma once

// The number of troops of one unit type to recruit, with the type's cost ("Cost", a supplies
// panel). The owning dialog writes the maximum and enables the spins; the control keeps the number
// within 0 .. 65535 and checks no other bound.
//
// Actions, each firing "Default": "ShowInfo", "MinNumber" (0), "DecNumber" (one less, not below 0),
// "IncNumber" (one more, not above 65535), "MaxNumber" (the maximum).

#include "app/controls/UnitControl.h"
#include "ui/components/ChildBindings.h"

class Label;
class SpinControl;
class SuppliesInfo;

class RecruitControl : public UnitControl
{
public:
    static constexpr const char* ClassNameText = "RecruitControl";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    RecruitControl(Frame* parent, const Node& node);

    void BindChildren() override;

    // Stores the number and shows it.
    void SetNumber(u16 value);
    u16 Number() const { return number; }
    u16 Maximum() const { return maximum; }
    void SetMaximum(u16 value) { maximum = value; }
    SpinControl* LeftSpin() const { return leftSpin; }
    SpinControl* RightSpin() const { return rightSpin; }

    void MinNumber();
    void DecNumber();
    void IncNumber();
    void MaxNumber();

private:
    SpinControl* leftSpin = nullptr;
    SpinControl* rightSpin = nullptr;
    Label* numberLabel = nullptr;
    SuppliesInfo* cost = nullptr;
    u16 number = 0;
    u16 maximum = 0;
};
