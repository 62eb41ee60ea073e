#include "ui/controls/KeyboardForm.h"

#include "ui/components/ComponentWatch.h"
#include "ui/controls/Keyboard.h"
#include "ui/events/StylusEvent.h"

KeyboardForm::KeyboardForm(const Node& node) : Form(FormLayer::Passive, node) {}

void KeyboardForm::Load(const Node& node)
{
    Form::Load(node);
    keyboard = dynamic_cast<Keyboard*>(FindChild("Keyboard"));
}

bool KeyboardForm::StylusDown(StylusEvent& event)
{
    ComponentWatch self(this);
    if (Form::StylusDown(event) || !self || !enabled)
        return true;
    dragging = 1;
    grabOffset = event.Position();
    grabOffset.Subtract(topLeft);
    return true;
}

bool KeyboardForm::StylusMove(StylusEvent& event)
{
    if (!dragging)
        return Form::StylusMove(event);
    Point corner = event.Position();
    corner.Subtract(grabOffset);
    SetPosition(corner);
    return true;
}

bool KeyboardForm::StylusUp(StylusEvent& event)
{
    if (!dragging)
        return Form::StylusUp(event);
    dragging = 0;
    return true;
}

void KeyboardForm::ShowAt(i16 x, i16 y)
{
    SetPosition(Point(x, y));
    Show();
}
