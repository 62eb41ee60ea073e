/*
 * Base for controls that show a hint popup at the control's screen rectangle, either on the press
 * or only on the hold. The Hint class keeps a single owner: this control sets itself as owner when
 * it shows the hint and clears the owner, deleting the popup, when it is destroyed while it still
 * owns it.
 */
#include "ui/controls/HintedControl.h"

#include "foundation/datatree/Node.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/forms/Form.h"
#include "ui/forms/Hint.h"

#include <cstring>

HintedControl::HintedControl(Frame* parent, Alignment align) : Component(parent, align) {}

HintedControl::HintedControl(Frame* parent, i16 width, i16 height, Alignment align)
    : Component(parent, width, height, align)
{
}

HintedControl::HintedControl(Frame* parent, i16 x, i16 y, i16 width, i16 height)
    : Component(parent, x, y, width, height)
{
}

HintedControl::HintedControl(Frame* parent, const Node& node) : Component(parent, node)
{
    if (const Node* property = node.FindProperty("Hint"))
        hint = property->GetText(0);
    const Node* hold = node.FindProperty("HoldHint");
    const char* value = hold ? hold->GetText(0) : nullptr;
    // Only the exact text "true" turns this on; a bare key or any other value leaves the hint on
    // the press.
    holdHint = value && std::strcmp(value, "true") == 0 ? 1 : 0;
}

HintedControl::~HintedControl()
{
    // Only the control that showed the current hint tears it down.
    if (::Hint::Owner() != this)
        return;
    // A control made later at the same address must not pass for the owner.
    ::Hint::SetOwner(nullptr);
    // The popup is deleted only while an application exists.
    if (::Hint* popup = ::Hint::Current(); popup && Application::Current())
        delete popup;
}

bool HintedControl::StylusDown(StylusEvent&)
{
    // Without a hint the press is left untaken.
    if (!hint)
        return false;
    // A hint that waits for the hold takes the press too: the hold goes only to what took it.
    if (!holdHint)
        ShowHint();
    return true;
}

bool HintedControl::StylusHold(StylusEvent&)
{
    if (hint && holdHint)
        ShowHint();
    // The hold is never reported as taken, even when the hint shows.
    return false;
}

bool HintedControl::PressAndFire(StylusEvent& event)
{
    ComponentWatch self(this);
    // Calls this class's press handling explicitly, not an override, then fires the control's
    // default event; the press counts as taken if either took it, and always if the control was
    // deleted.
    const bool taken = HintedControl::StylusDown(event);
    if (!self)
        return true;
    const bool fired = FireEvent(nullptr);
    return taken || fired;
}

void HintedControl::ShowHint()
{
    ::Hint::SetOwner(this);
    ::Hint::ShowAt(ScreenRect(), hint, form ? form->GetStyle() : nullptr);
}
