/*
 * Implements the tap-to-check box. StylusDown sets pressed, StylusMove keeps pressed in step with
 * whether the stylus is inside, and StylusUp turns a tap that is still pressed into Toggle, which
 * goes through SetChecked. SetChecked is the only place that fires the default event, so changes
 * made by code notify too. Setting a caption resizes the width through CaptionChanged when a
 * CheckBoxLook is present.
 */
#include "ui/controls/CheckBox.h"

#include "foundation/datatree/Node.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/StylusEvent.h"
#include "ui/looks/CheckBoxLook.h"

#include <cstring>

CheckBox::CheckBox(Frame* parent, i16 x, i16 y, const char* caption, bool checked)
    : Component(parent, x, y, 0, 0), checked(checked ? 1 : 0)
{
    className = "CheckBox";
    SetCaption(caption);
}

CheckBox::CheckBox(Frame* parent, const Node& node) : Component(parent, node) {}

const CheckBoxLook* CheckBox::GetCheckBoxLook() const
{
    if (!look || std::strcmp(look->Kind(), CheckBoxLook::KindName) != 0)
        return nullptr;
    return static_cast<const CheckBoxLook*>(look);
}

void CheckBox::ReadAlign(const Node& node)
{
    // Reads x, y, caption and checked from the header without calling the base; setting checked
    // here fires no event.
    SetPosition(Point(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0)));
    SetCaption(node.GetText(2));
    checked = node.GetBoolean(3, false) ? 1 : 0;
}

bool CheckBox::ReadProperty(const Node& node)
{
    if (!node.IsName("Caption"))
        return Component::ReadProperty(node);
    SetCaption(node.GetText(0));
    return true;
}

void CheckBox::CaptionChanged()
{
    ComponentWatch self(this);
    if (const CheckBoxLook* checkBoxLook = GetCheckBoxLook())
        SetWidth(checkBoxLook->PreferredWidth(*this));
    if (self)
        Invalidate();
}

void CheckBox::ApplyLook()
{
    if (const CheckBoxLook* checkBoxLook = GetCheckBoxLook())
        SetSize(Size(checkBoxLook->PreferredWidth(*this), checkBoxLook->Height()));
}

void CheckBox::SetChecked(bool flag)
{
    // Setting the same state returns early, with no repaint and no event.
    if ((checked != 0) == flag)
        return;
    checked = flag ? 1 : 0;
    pressed = 0;
    ComponentWatch self(this);
    Invalidate();
    if (self)
        FireEvent(nullptr);
}

bool CheckBox::StylusDown(StylusEvent&)
{
    if (!enabled)
        return false;
    pressed = 1;
    Refresh();
    return true;
}

bool CheckBox::StylusMove(StylusEvent& event)
{
    const u8 inside = ScreenRect().Contains(event.Position()) ? 1 : 0;
    if (inside != pressed)
    {
        pressed = inside;
        Refresh();
    }
    return true;
}

bool CheckBox::StylusUp(StylusEvent&)
{
    // A lift counts only while pressed, which means the stylus last moved inside the box.
    if (pressed)
    {
        pressed = 0;
        Toggle();
    }
    return true;
}
