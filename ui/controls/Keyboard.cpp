/*
 * Builds an on-screen keyboard from its own record, then from a layout record found in the
 * Library. It gathers every KeyButton below it into keys and connects each key's "Default" event
 * to the "OnPress" action, which keeps the shift and caps state. Hardware keys arrive through
 * KeyDown and KeyUp and are mirrored onto the matching key with its event suppressed. lastPressed
 * joins the two paths: a key event the keyboard's own key just posted is skipped once. layoutDepth
 * is shared across the file by nested keyboards while they load.
 */
#include "ui/controls/Keyboard.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/KeyButton.h"
#include "ui/events/KeyEvent.h"
#include "ui/forms/Form.h"

#include <initializer_list>

namespace
{
constexpr u32 ShiftKey = 16;
constexpr u32 ControlKey = 17;
constexpr u32 CapsLockKey = 20;
// A layout may hold a keyboard whose layout holds one again; beyond this depth a keyboard loads no
// layout, so that a layout naming itself cannot recurse for ever.
constexpr int MaxLayoutDepth = 4;
int layoutDepth = 0;
} // namespace

Keyboard::Keyboard(Frame* parent, const Node& node) : Frame(parent, node)
{
    AddAction(new MethodAction<Keyboard>("OnPress", this, &Keyboard::OnPress));
}

Keyboard::~Keyboard()
{
    if (form)
        form->RemoveKeyButton(this);
}

void Keyboard::SetForm(Form* newForm)
{
    // Leaves the old form's key buttons when the form changes; joining a form's key buttons
    // happens only in Load.
    if (form && newForm != form)
        form->RemoveKeyButton(this);
    Frame::SetForm(newForm);
}

void Keyboard::ReadAlign(const Node& node)
{
    SetPosition(Point(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0)));
    // With no name in the header, the layout is the record named like the keyboard.
    layoutName = node.GetText(2, name);
}

void Keyboard::Load(const Node& node)
{
    ComponentWatch self(this);
    Frame::Load(node);
    if (!self)
        return;
    Library* library = Library::Current();
    // The layout is looked up only while fewer than MaxLayoutDepth layouts are loading; a keyboard
    // at the limit keeps only its own record.
    const Node* layout =
        library && layoutName && layoutDepth < MaxLayoutDepth ? library->FindNodeOrNull(layoutName) : nullptr;
    if (layout)
    {
        SetSize(Size(layout->GetScaledInteger(0, 0), layout->GetScaledInteger(1, 0)));
        // The counter brackets LoadBody so that keyboards made inside the layout see one more
        // level. For a self-naming layout, keyboards at depths 0 to 3 load it and the fifth loads
        // none.
        ++layoutDepth;
        LoadBody(*layout);
        --layoutDepth;
        // Stops here if loading the layout destroyed the keyboard.
        if (!self)
            return;
    }
    back = FindKey("Back");
    tab = FindKey("Tab");
    caps = FindKey("Caps");
    ret = FindKey("Return");
    lShift = FindKey("LShift");
    rShift = FindKey("RShift");
    ctrl = FindKey("Ctrl");
    intl = FindKey("Intl");
    for (KeyButton* toggle : {caps, lShift, rShift, ctrl, intl})
        if (toggle)
            toggle->SetType(btToggle);
    PointerArray<Component> found;
    // Collected at any depth, as FindKey does. KeyWithCode returns the first match in this order.
    CollectChildren(found, nullptr, true);
    Action* onPress = FindAction("OnPress");
    for (Component* component : found)
        if (auto* key = dynamic_cast<KeyButton*>(component))
        {
            keys.Append(key);
            key->ConnectDefault(onPress);
        }
    if (form)
        form->AddKeyButton(this);
    UpdateCaptions();
}

KeyButton* Keyboard::FindKey(const char* keyName) const
{
    PointerArray<Component> found;
    CollectChildren(found, nullptr, true);
    for (Component* component : found)
        if (auto* key = dynamic_cast<KeyButton*>(component); key && key->IsNamed(keyName))
            return key;
    return nullptr;
}

KeyButton* Keyboard::Key(const char* keyName) const
{
    for (KeyButton* key : keys)
        if (key->IsNamed(keyName))
            return key;
    return nullptr;
}

KeyButton* Keyboard::KeyWithCode(u32 code) const
{
    for (KeyButton* key : keys)
        if (key->KeyCode() == code)
            return key;
    return nullptr;
}

bool Keyboard::IsShifted() const
{
    const bool shift = lShift && lShift->IsDown();
    const bool locked = caps && caps->IsDown();
    // Caps inverts Shift: LShift alone gives shifted, and both down gives unshifted. RShift is not
    // read, since OnPress keeps it in step with LShift.
    return shift != locked;
}

void Keyboard::UpdateCaptions()
{
    const bool shifted = IsShifted();
    ComponentWatch self(this);
    // The watch ends the loop if changing a caption destroys the keyboard.
    for (u16 i = 0; self && i < keys.Count(); ++i)
        keys.At(i)->ShowShifted(shifted);
}

void Keyboard::OnPress(void* argument)
{
    const auto* fired = static_cast<const Component*>(argument);
    KeyButton* key = nullptr;
    // Matched by address alone, so an argument that is none of keys is ignored.
    for (KeyButton* candidate : keys)
        if (static_cast<const Component*>(candidate) == fired)
            key = candidate;
    if (!key)
        return;
    // Recorded so that the key event this key posts, when it comes back through KeyDown, is not
    // mirrored back onto it.
    lastPressed = key;
    ComponentWatch self(this);
    if (key == lShift || key == rShift)
    {
        KeyButton* other = key == lShift ? rShift : lShift;
        // When the other shift's change fires OnPress in turn, both shifts already agree, so
        // nothing more is pressed.
        if (other && other->IsDown() != key->IsDown())
        {
            if (key->IsDown())
                other->Press();
            else
                other->Release();
        }
        if (self)
            UpdateCaptions();
    }
    else if (key == caps)
        UpdateCaptions();
    else if (key != ctrl && key != intl && lShift && lShift->IsDown())
        // A shift lasts for one key.
        lShift->Release();
}

void Keyboard::Mirror(KeyButton* key, bool toggle)
{
    Event* event = key->DefaultEvent();
    if (!event)
        return;
    // Suppressed so the key only moves on screen; the event is resumed only if the key survived
    // the press.
    event->Suppress();
    ComponentWatch watched(key);
    if (toggle)
        key->Toggle();
    else
        key->Press();
    if (watched)
        event->Resume();
}

bool Keyboard::KeyDown(KeyEvent& event)
{
    const u32 code = event.Key();
    KeyButton* key = nullptr;
    if (code == ControlKey)
        key = ctrl;
    else if (code == ShiftKey)
        key = lShift;
    else if (code == CapsLockKey)
        key = caps;
    else if (code != 0)
        key = KeyWithCode(code);
    if (!key)
        return false;
    // This is the key the keyboard itself last fired, so the event is its own. It is skipped once
    // and cleared, so a later hardware press of that key is mirrored.
    if (key == lastPressed)
    {
        lastPressed = nullptr;
        return false;
    }
    if (code == ControlKey || code == ShiftKey)
        key->Press();
    else
    {
        ComponentWatch self(this);
        // Caps Lock toggles its key instead of pressing it.
        Mirror(key, code == CapsLockKey);
        // The mirror fires nothing, so the captions follow Caps here.
        if (self && key == caps)
            UpdateCaptions();
    }
    return false;
}

bool Keyboard::KeyUp(KeyEvent& event)
{
    const u32 code = event.Key();
    if (code == ShiftKey)
    {
        if (lShift)
            lShift->Release();
    }
    else if (code == ControlKey)
    {
        if (ctrl)
            ctrl->Release();
    }
    else if (KeyButton* key = KeyWithCode(code))
    {
        // Released with the event suppressed, as Mirror presses, so lifting a mirrored key posts
        // nothing; the event is resumed only if the key survived.
        Event* suppressed = key->DefaultEvent();
        if (suppressed)
            suppressed->Suppress();
        ComponentWatch watched(key);
        key->Release();
        if (watched && suppressed)
            suppressed->Resume();
    }
    return false;
}
