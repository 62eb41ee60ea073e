#pragma once

// A number between a minimum and a maximum (0 to 65535) with a button to lower and one to raise it.
// The parts come from the library record "NumberControl": "DecButton", "IncButton" and
// "NumberLabel", whose caption is the template of the number; the control's own record follows.
// Made with value, minimum and maximum 1, both buttons disabled.
//
// The buttons run the actions "DecNumber" and "IncNumber": the value one lower or higher, kept
// within the bounds, then "Default" fires. Each button is enabled while the value can move its way.

#include "ui/components/ChildBindings.h"
#include "ui/components/Frame.h"

class Label;

class NumberControl : public Frame
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    NumberControl(Frame* parent, const Node& node);

    void Load(const Node& node) override;
    void BindChildren() override;
    Action* CreateAction(const char* actionName) override;

    // Kept within the bounds (raised to the minimum, then lowered to the maximum).
    void SetValue(u16 value);
    // Nothing when unchanged; otherwise the value follows into the new bound.
    void SetMin(u16 value);
    void SetMax(u16 value);
    void DecNumber();
    void IncNumber();

    u16 Value() const { return value; }
    u16 Min() const { return minimum; }
    u16 Max() const { return maximum; }

private:
    // The value moved by the step, computed wider and kept within the bounds; then "Default".
    void Step(i32 delta);
    void ShowValue();
    void UpdateButtons();

    Component* decButton = nullptr;
    Component* incButton = nullptr;
    Label* numberLabel = nullptr;
    u16 value = 1;
    u16 minimum = 1;
    u16 maximum = 1;
};
