/*
 * Turns a keyboard button's presses into posted key events. DownChanged lets Button handle the
 * change, then posts a key-down or key-up. Click posts a character before Button's own click. Both
 * post nothing while the key is mirrored.
 */
#include "ui/controls/KeyButton.h"

#include "foundation/datatree/Node.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/events/KeyUpEvent.h"

namespace
{
void Post(SystemEvent* event)
{
    if (Application* application = Application::Current())
        application->PostEvent(event);
    else
        delete event;
}
} // namespace

KeyButton::KeyButton(Frame* parent, const Node& node) : Button(parent, node)
{
    className = "KeyButton";
    // A key repeats by default only when its record names no "Type" property.
    if (!node.FindProperty("Type"))
        SetType(btRepeat);
    SetAlign(alLeft);
}

void KeyButton::ReadAlign(const Node& node)
{
    SetWidth(node.GetScaledInteger(0, 0));
    normalCaption = node.GetText(1);
    shiftedCaption = node.GetText(2);
    keyCode = u32(node.GetHex(3, 0));
    noChar = node.GetBoolean(4, false) ? 1 : 0;
    caption = normalCaption;
}

bool KeyButton::IsMirrored() const
{
    return defaultEvent && defaultEvent->IsSuppressed();
}

void KeyButton::ShowShifted(bool shifted)
{
    SetCaption(shifted && shiftedCaption && shiftedCaption[0] ? shiftedCaption : normalCaption);
}

void KeyButton::DownChanged()
{
    if (IsMirrored())
    {
        // A mirrored press shows and posts nothing more: no repeat timer, no clicks.
        KillTimer();
        Invalidate();
        return;
    }
    ComponentWatch self(this);
    Button::DownChanged();
    // Button::DownChanged may destroy the key, or its handlers may suppress the "Default" event;
    // in either case no key event is posted.
    if (!self || IsMirrored())
        return;
    if (IsDown())
        Post(new KeyDownEvent(keyCode, KeyEvent::Source::Program));
    else
        Post(new KeyUpEvent(keyCode, KeyEvent::Source::Program));
}

void KeyButton::Click()
{
    if (IsMirrored())
        return;
    if (keyCode != 0 && IsDown() && !noChar)
    {
        const char* shown = GetCaption();
        // Uses the shown caption only when the key has a non-empty shifted caption. For example,
        // captions "a" and "A" with "A" shown post 'A'. Without a shifted caption, code 0x1B0D
        // posts the byte 0x0D.
        const bool byCaption = shiftedCaption && shiftedCaption[0] && shown && shown[0];
        Post(new CharEvent(i8(byCaption ? shown[0] : char(keyCode & 0xFF))));
    }
    Button::Click();
}
