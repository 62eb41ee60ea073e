#pragma once

// A quantity within a range (an amount of money, a number of days): "QuantityLabel" shows the
// quantity with the maximum ("%d of %d"), "MaxQuantityLabel" the maximum. "LeftSpin" is enabled
// above the minimum and "RightSpin" below the maximum.
//
// Actions, each firing "Default": "MinQuantity", "DecQuantity" (one less, never below the
// minimum), "IncQuantity" (one more, never above the maximum), "MaxQuantity".

#include "app/controls/CompoundControl.h"
#include "ui/components/ChildBindings.h"

class Label;
class SpinControl;

class ValueControl : public CompoundControl
{
public:
    static constexpr const char* ClassNameText = "ValueControl";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    ValueControl(Frame* parent, const Node& node);

    void BindChildren() override;

    // The quantity kept within the range (the maximum wins over the minimum), shown, and the spins
    // enabled.
    void SetQuantity(u16 value);
    // Stores the range, shows the maximum and keeps the quantity within it.
    void SetRange(u16 newMinimum, u16 newMaximum);
    u16 Quantity() const { return quantity; }
    u16 Minimum() const { return minimum; }
    u16 Maximum() const { return maximum; }

    void MinQuantity();
    void DecQuantity();
    void IncQuantity();
    void MaxQuantity();

private:
    SpinControl* leftSpin = nullptr;
    SpinControl* rightSpin = nullptr;
    Label* quantityLabel = nullptr;
    Label* maxQuantityLabel = nullptr;
    u16 quantity = 0;
    u16 minimum = 0;
    u16 maximum = 0;
    // The numbers "QuantityLabel" shows.
    u16 shownQuantity = 0;
    u16 shownMaximum = 0;
};
