/*
 * Keeps a 16-bit quantity inside a minimum and a maximum, mirrors both into the labels, and
 * enables each spin only while a step that way is possible. SetRange and every action pass through
 * SetQuantity, which clamps the value, redraws only on a change and refreshes the spins. Each
 * action then fires Default through Changed.
 */
#include "app/controls/ValueControl.h"

#include "app/controls/SpinControl.h"
#include "ui/controls/Label.h"

#include <algorithm>

const BoundChild ValueControl::BoundChildren[] = {
    RequiredChild<&ValueControl::leftSpin>("LeftSpin"),
    RequiredChild<&ValueControl::rightSpin>("RightSpin"),
    RequiredChild<&ValueControl::quantityLabel>("QuantityLabel", "dd"),
    RequiredChild<&ValueControl::maxQuantityLabel>("MaxQuantityLabel", "d"),
};

const ChildBindings ValueControl::Bindings(BoundChildren);

ValueControl::ValueControl(Frame* parent, const Node& node) : CompoundControl(parent, node)
{
    AddMethod("MinQuantity", this, &ValueControl::MinQuantity);
    AddMethod("DecQuantity", this, &ValueControl::DecQuantity);
    AddMethod("IncQuantity", this, &ValueControl::IncQuantity);
    AddMethod("MaxQuantity", this, &ValueControl::MaxQuantity);
    LoadClassRecord(ClassNameText);
}

void ValueControl::BindChildren()
{
    ShowNumbers(quantityLabel, 0, 0);
    ShowNumber(maxQuantityLabel, 0);
    SetQuantity(0);
}

void ValueControl::SetQuantity(u16 value)
{
    // The maximum wins over the minimum: with minimum 5 and maximum 3, value 1 becomes 3. With
    // range 2..10, value 7 stays 7.
    if (std::max(value, minimum) > maximum)
        quantity = maximum;
    else if (value < minimum)
        quantity = minimum;
    else
        quantity = value;
    // This is skipped when neither number changed, so repeated calls leave the label untouched.
    if (quantity != shownQuantity || maximum != shownMaximum)
    {
        shownQuantity = quantity;
        shownMaximum = maximum;
        ShowNumbers(quantityLabel, quantity, maximum);
    }
    Enable(leftSpin, quantity > minimum);
    Enable(rightSpin, quantity < maximum);
}

void ValueControl::SetRange(u16 newMinimum, u16 newMaximum)
{
    minimum = newMinimum;
    u16 shown = maximum;
    UpdateNumber(maxQuantityLabel, shown, newMaximum);
    maximum = newMaximum;
    // The old quantity is re-clamped to the new range, which also redraws the label and refreshes
    // the spins.
    SetQuantity(quantity);
}

void ValueControl::MinQuantity()
{
    // The clamp raises 0 to the minimum.
    SetQuantity(0);
    Changed();
}

void ValueControl::DecQuantity()
{
    SetQuantity(Step(quantity, -1));
    Changed();
}

void ValueControl::IncQuantity()
{
    SetQuantity(Step(quantity, 1));
    Changed();
}

void ValueControl::MaxQuantity()
{
    SetQuantity(maximum);
    Changed();
}
