/*
 * Builds the number control from its shared record and wires its two buttons to the Dec/Inc
 * actions, which it creates on demand. It keeps the value, the bounds, the label and the button
 * states in step. The setters only repaint. The Dec/Inc path goes through Step, which clamps,
 * stores and then fires Default.
 */
#include "app/controls/NumberControl.h"

#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Label.h"

#include <cstring>

namespace
{
void ConnectOnce(Component* button, Action* action)
{
    // A null button or action connects nothing.
    if (!button || !action)
        return;
    // Disconnecting first means repeated calls leave exactly one connection.
    button->DefaultEvent()->Disconnect(action);
    button->ConnectDefault(action);
}
} // namespace

const BoundChild NumberControl::BoundChildren[] = {
    RequiredChild<&NumberControl::decButton>("DecButton"),
    RequiredChild<&NumberControl::incButton>("IncButton"),
    RequiredChild<&NumberControl::numberLabel>("NumberLabel", "d"),
};

const ChildBindings NumberControl::Bindings(BoundChildren, &Frame::Bindings);

NumberControl::NumberControl(Frame* parent, const Node& node) : Frame(parent, node) {}

void NumberControl::Load(const Node& node)
{
    UpdateLook();
    LoadDefinition("NumberControl");
    NumberControl::Bindings.Bind(*this);
    // Run here already, so the label and buttons show the made state before the control's own
    // record loads.
    NumberControl::BindChildren();
    Frame::Load(node);
}

void NumberControl::BindChildren()
{
    // Bound again once the record is loaded: each button runs its action once.
    ConnectOnce(decButton, FindAction("DecNumber"));
    ConnectOnce(incButton, FindAction("IncNumber"));
    ShowValue();
    UpdateButtons();
}

Action* NumberControl::CreateAction(const char* actionName)
{
    if (actionName && std::strcmp(actionName, "DecNumber") == 0)
        return AddAction(new MethodAction<NumberControl>("DecNumber", this, &NumberControl::DecNumber));
    if (actionName && std::strcmp(actionName, "IncNumber") == 0)
        return AddAction(new MethodAction<NumberControl>("IncNumber", this, &NumberControl::IncNumber));
    return Frame::CreateAction(actionName);
}

void NumberControl::SetValue(u16 newValue)
{
    // Raised to the minimum first and then lowered, so the maximum wins when the bounds cross:
    // with min 5, max 3 and a requested 1, the value becomes 3.
    u16 kept = newValue < minimum ? minimum : newValue;
    kept = kept > maximum ? maximum : kept;
    // An equal value neither repaints nor touches the buttons.
    if (kept == value)
        return;
    value = kept;
    ShowValue();
    UpdateButtons();
}

void NumberControl::SetMin(u16 newMin)
{
    if (newMin == minimum)
        return;
    minimum = newMin;
    // Only a raised minimum can push the value up; the value is written directly, without
    // SetValue's maximum check.
    if (minimum > value)
    {
        value = minimum;
        ShowValue();
    }
    UpdateButtons();
}

void NumberControl::SetMax(u16 newMax)
{
    if (newMax == maximum)
        return;
    maximum = newMax;
    // A lowered maximum pulls the value down with it: with value 7 and a new maximum of 4, the
    // value becomes 4 and IncButton is disabled.
    if (maximum < value)
    {
        value = maximum;
        ShowValue();
    }
    UpdateButtons();
}

void NumberControl::DecNumber()
{
    Step(-1);
}

void NumberControl::IncNumber()
{
    Step(1);
}

void NumberControl::Step(i32 delta)
{
    // Computed in i32 so that 0 - 1 is -1 and clamps to the minimum instead of wrapping to 65535.
    i32 wanted = i32(value) + delta;
    wanted = wanted < minimum ? minimum : wanted > maximum ? maximum : wanted;
    SetValue(u16(wanted));
    // Fired even when clamping left the value unchanged, such as DecNumber at the minimum.
    FireEvent(nullptr);
}

void NumberControl::ShowValue()
{
    if (numberLabel)
        numberLabel->SetCaption(nullptr, i32(value));
}

void NumberControl::UpdateButtons()
{
    if (decButton)
        decButton->SetEnabled(value > minimum);
    if (incButton)
        incButton->SetEnabled(value < maximum);
}
