/*
 * Implements the push button's press logic. Stylus presses, key presses and calls from code all
 * set the down flag and then call DownChanged. DownChanged repaints and, for a repeat button,
 * starts or stops the timer that makes OnTimer click again and again. Click plays the ButtonLook's
 * sound and fires the default event. When a press counts depends on the type: a normal button
 * clicks when the stylus lifts over it, a toggle button clicks on every press, and a repeat button
 * clicks from its timer. Auto width resizes the button to the look's preferred width whenever the
 * caption or the look changes.
 */
#include "ui/controls/Button.h"

#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/sound/SoundSystem.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/KeyEvent.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "ui/looks/ButtonLook.h"

#include <cstring>

namespace
{
constexpr u32 EnterKey = 13;
constexpr u32 EscapeKey = 27;
// Repeat timing as DownChanged and OnTimer use it: the first click comes at the press, then five
// 50 ms ticks pass with no click, then twenty ticks click at 50 ms, and the tick that brings the
// count to zero switches the timer to 15 ms for good.
constexpr u32 RepeatPeriod = 50;
constexpr u32 FastRepeatPeriod = 15;
constexpr u16 RepeatSkips = 5;
constexpr u16 SlowRepeats = 20;
} // namespace

Button::Button(Frame* parent, i16 x, i16 y, i16 width, i16 height, ButtonType type)
    : Component(parent, x, y, width, height), type(type)
{
    className = "Button";
}

Button::Button(Frame* parent, i16 x, i16 y, i16 width, i16 height, const char* caption, Picture* picture)
    : Component(parent, x, y, width, height), picture(picture)
{
    className = "Button";
    this->caption = caption;
}

Button::Button(Frame* parent, const Node& node) : Component(parent, node)
{
    className = "Button";
    ReadType(node);
}

Button::~Button()
{
    // Only a button with a default or cancel flag was added to the form's key buttons, so only
    // such a button removes itself.
    if ((isDefault || isCancel) && form)
        form->RemoveKeyButton(this);
}

void Button::ReadType(const Node& node)
{
    const Node* property = node.FindProperty("Type");
    const char* text = property ? property->GetText(0) : nullptr;
    if (!text)
        return;
    if (std::strcmp(text, "btToggle") == 0)
        type = btToggle;
    else if (std::strcmp(text, "btRepeat") == 0)
        type = btRepeat;
    else
        type = btNormal;
}

const ButtonLook* Button::GetButtonLook() const
{
    // The kind string is compared before the static_cast, so a look of another class is never
    // treated as a ButtonLook.
    if (!look || std::strcmp(look->Kind(), ButtonLook::KindName) != 0)
        return nullptr;
    return static_cast<const ButtonLook*>(look);
}

Size Button::GetSize() const
{
    const ButtonLook* buttonLook = GetButtonLook();
    return buttonLook ? buttonLook->PreferredSize(*this) : size;
}

void Button::Load(const Node& node)
{
    Component::Load(node);
    // Runs after the base load, so the caption and picture read by ReadAlign are already in place
    // when the preferred width is measured.
    FollowPreferredWidth();
}

void Button::ReadAlign(const Node& node)
{
    Component::ReadAlign(node);
    // A record width of 0 turns auto width on; any other width turns it off.
    autoWidth = size.width == 0 ? 1 : 0;
    caption = node.GetText(4);
    GraphicsManager* graphics = GraphicsManager::Current();
    picture = graphics ? graphics->FindGraphic(node.GetText(5)) : nullptr;
}

bool Button::ReadProperty(const Node& node)
{
    if (Component::ReadProperty(node))
        return true;
    if (node.IsName("Default"))
        SetDefault(node.GetBoolean(0, true));
    else if (node.IsName("Cancel"))
        SetCancel(node.GetBoolean(0, true));
    else
        return false;
    return true;
}

void Button::FollowPreferredWidth()
{
    // Without a ButtonLook, GetSize returns the stored size, so the width is set to itself.
    if (autoWidth)
        SetWidth(GetSize().width);
}

void Button::CaptionChanged()
{
    ComponentWatch self(this);
    FollowPreferredWidth();
    // Invalidate runs only if the button still exists after the width change.
    if (self)
        Invalidate();
}

void Button::ApplyLook()
{
    FollowPreferredWidth();
}

void Button::DrawLook()
{
    Component::DrawLook();
    if (look && !GetButtonLook())
        ButtonLook::DrawContent(*this, look->Current().GetFont(), 3, Point(), Point(1, 1));
}

void Button::OnShow()
{
    // Coming up here skips DownChanged and Click, so there is no click and the repeat counters are
    // not reset; a toggle button keeps its state.
    if (down && type != btToggle)
    {
        down = 0;
        KillTimer();
    }
}

void Button::OnTimer()
{
    // Ticks that arrive after the button is disabled or has come up do nothing.
    if (!enabled || !down)
        return;
    if (repeatDelay > 0)
    {
        --repeatDelay;
        return;
    }
    // Pre-decrement: a count of 1 becomes 0 on this tick and switches to the fast period; once the
    // count is 0 it stays 0, and every tick just clicks.
    if (repeatCount > 0 && --repeatCount == 0)
        SetTimer(FastRepeatPeriod);
    Click();
}

bool Button::KeyDown(KeyEvent& event)
{
    // Only Enter on a default button or Escape on a cancel button is taken; all other keys pass
    // on.
    if (!(isDefault && event.Key() == EnterKey) && !(isCancel && event.Key() == EscapeKey))
        return false;
    Press();
    return true;
}

bool Button::KeyUp(KeyEvent& event)
{
    if (!(isDefault && event.Key() == EnterKey) && !(isCancel && event.Key() == EscapeKey))
        return false;
    Release();
    return true;
}

bool Button::StylusDown(StylusEvent& event)
{
    if (!enabled || !HitTest(event.Position()))
        return false;
    ComponentWatch self(this);
    // A toggle flips on every press; the other types go down. A normal button's click waits for
    // StylusUp, and a repeat button clicks inside DownChanged.
    down = type == btToggle ? !down : 1;
    DownChanged();
    if (self && type == btToggle)
        Click();
    return true;
}

bool Button::StylusMove(StylusEvent& event)
{
    // Toggle buttons ignore drags. For the others, down follows whether the stylus is over the
    // button, so dragging a repeat button off stops its timer and dragging back on restarts it
    // with a new click.
    if (type == btToggle)
        return true;
    const u8 hit = HitTest(event.Position()) ? 1 : 0;
    if (hit != down)
    {
        down = hit;
        DownChanged();
    }
    return true;
}

bool Button::StylusUp(StylusEvent&)
{
    // Only a normal button that is still down at the lift, with the stylus still over it, clicks;
    // a repeat button just stops.
    if (!down || type == btToggle)
        return true;
    ComponentWatch self(this);
    down = 0;
    DownChanged();
    if (self && type == btNormal)
        Click();
    return true;
}

bool Button::ToLocal(const Point& point, Point& local) const
{
    if (!form)
        return false;
    local = point;
    local.Subtract(form->TopLeft());
    local.Subtract(origin);
    return true;
}

bool Button::HitTest(const Point& point)
{
    Point local;
    if (!ToLocal(point, local))
        return false;
    const ButtonLook* buttonLook = GetButtonLook();
    if (!buttonLook || !buttonLook->HasMask())
        return ScreenRect().Contains(point);
    if (!Rect(size).Contains(local))
        return false;
    ::Bitmap* strip = buttonLook->MaskStrip(*this);
    if (!strip)
        return false;
    // The mask row lies below the up, down and disabled rows, each one strip row high. The caps keep
    // their columns; the whole stretched middle reads the strip's first middle column.
    const i16 side = buttonLook->Side();
    Point inStrip(local.x, i16(local.y + 3 * buttonLook->Height()));
    // Example: with side 4, a strip width of 20 and a button width of 100, local x 98 reads strip
    // column 18, x 50 reads column 4, and x 3 reads column 3.
    if (local.x >= size.width - side)
        inStrip.x = i16(local.x + strip->Width() - size.width);
    else if (local.x > side)
        inStrip.x = side;
    if (!Rect(strip->SizeRef()).Contains(inStrip))
        return false;
    const Color color = strip->GetColor(inStrip);
    // Any mask pixel that is not black counts as a hit.
    return color.Red() || color.Green() || color.Blue();
}

void Button::DownChanged()
{
    ComponentWatch self(this);
    Invalidate();
    // The other types only repaint.
    if (!self || type != btRepeat)
        return;
    if (!down)
    {
        KillTimer();
        return;
    }
    // Restarting resets both counters, so every new press, or every return under the stylus, goes
    // through the slow phase again.
    SetTimer(RepeatPeriod);
    repeatCount = SlowRepeats;
    repeatDelay = RepeatSkips;
    Click();
}

void Button::Click()
{
    if (const ButtonLook* buttonLook = GetButtonLook())
        PlaySound(buttonLook->Sound(), false);
    FireEvent(nullptr);
}

void Button::Press()
{
    if (!enabled || down)
        return;
    ComponentWatch self(this);
    down = 1;
    DownChanged();
    if (self && type == btToggle)
        Click();
}

void Button::Release()
{
    // Releasing a button that is already up does nothing, so a second KeyUp gives no extra click.
    if (!down)
        return;
    ComponentWatch self(this);
    down = 0;
    DownChanged();
    if (self && type != btRepeat)
        Click();
}

void Button::Toggle()
{
    if (down)
        Release();
    else
        Press();
}

void Button::SetPicture(Picture* newPicture)
{
    picture = newPicture;
    Invalidate();
}

void Button::SetDefault(bool flag)
{
    // An unchanged flag returns before touching the form's key buttons; SetDefault repaints but
    // SetCancel does not.
    if ((isDefault != 0) == flag)
        return;
    isDefault = flag ? 1 : 0;
    UpdateKeyButton();
    Invalidate();
}

void Button::SetCancel(bool flag)
{
    if ((isCancel != 0) == flag)
        return;
    isCancel = flag ? 1 : 0;
    UpdateKeyButton();
}

void Button::UpdateKeyButton()
{
    // Without a form nothing is added or removed here.
    if (!form)
        return;
    if (isDefault || isCancel)
        form->AddKeyButton(this);
    else
        form->RemoveKeyButton(this);
}
