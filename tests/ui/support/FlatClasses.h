#pragma once

// Test classes that paint flat colours and log what reaches them, so that tests read behaviour
// back from the frame buffer and from one log.
//
// Flat<Base> over Component, Frame or Form: DrawLook fills the component with its colour (".Color"
// r, g, b; white by default) and counts the paint; ".Transparent" makes it see-through (a flat frame
// or form is opaque otherwise, unlike a plain unstyled one); ".Passive" makes a flat control leave
// stylus presses to what lies below; ".Keys" lists the key codes (and characters) it takes. Every
// key, character and stylus call is logged as "Name.Call" (with the key or character code after a
// space); events the component fires are not.
//
// A flat control fires its "Default" event when tapped, so records connect taps to actions.
// ".Vanish" makes it delete itself when pressed, ".ReleaseForm" makes a tap release its form's
// hold: handlers that destroy what dispatches them.
//
// RegisterFlatClasses registers "FlatControl", "FlatFrame" and the form classes "FlatScreen",
// "FlatDialog", "FlatPassive" and "FlatPopup", one per layer.

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/color/Color.h"
#include "ui/components/Component.h"
#include "ui/components/Frame.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyEvent.h"
#include "ui/forms/Form.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class Application;

// The shared log, cleared by the harness.
std::vector<std::string>& UiLog();
void LogCall(const Component& component, const std::string& call);

template <class Base> class Flat : public Base
{
public:
    template <class... Arguments>
    explicit Flat(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...)
    {
    }

    bool ReadProperty(const Node& node) override
    {
        if (Base::ReadProperty(node))
            return true;
        if (node.IsName("Color"))
            color = Color(node).ToRGB565();
        else if (node.IsName("Transparent"))
            transparent = true;
        else if (node.IsName("Passive"))
            takesStylus = false;
        else if (node.IsName("Vanish"))
            vanish = true;
        else if (node.IsName("ReleaseForm"))
            releaseForm = true;
        else if (node.IsName("Keys"))
            for (u8 i = 0; i < node.ValueCount(); ++i)
                keys.push_back(u32(node.GetInteger(i, 0)));
        else
            return false;
        return true;
    }

    bool IsTransparent() const override { return transparent; }

    void DrawLook() override
    {
        Base::DrawLook();
        ++paints;
        if (Canvas* canvas = Canvas::Current())
        {
            if (!transparent)
            {
                canvas->SetFillColor(Color(color));
                canvas->FillRect(Rect(this->Extent()));
            }
            else if (stripe)
            {
                // A see-through component shows one line of its colour along its top.
                canvas->SetFillColor(Color(color));
                canvas->FillRect(Rect(this->Width(), 1));
            }
        }
    }

    // Each call is logged before the base hands it on, so that a frame's log line comes before its
    // children's.
    bool KeyDown(KeyEvent& event) override { return Key("KeyDown", event.Key()) || Base::KeyDown(event); }
    bool KeyUp(KeyEvent& event) override { return Key("KeyUp", event.Key()) || Base::KeyUp(event); }
    bool Char(CharEvent& event) override { return Key("Char", u32(u8(event.Char()))) || Base::Char(event); }
    bool StylusDown(StylusEvent& event) override
    {
        if constexpr (IsLeaf)
            if (vanish)
            {
                LogCall(*this, "Vanish");
                delete this;
                return true;
            }
        return Stylus("Down", [&] { return Base::StylusDown(event); });
    }
    bool StylusUp(StylusEvent& event) override
    {
        return Stylus("Up", [&] { return Base::StylusUp(event); });
    }
    bool StylusMove(StylusEvent& event) override
    {
        return Stylus("Move", [&] { return Base::StylusMove(event); });
    }
    bool StylusTap(StylusEvent& event) override
    {
        const bool taken = Stylus("Tap", [&] { return Base::StylusTap(event); });
        if constexpr (IsLeaf)
        {
            // Either may destroy this control: nothing of it is used afterwards.
            if (releaseForm)
            {
                if (Form* form = this->GetForm())
                    form->Release();
            }
            else
                this->FireDefault(this);
        }
        return taken;
    }
    bool StylusDoubleTap(StylusEvent& event) override
    {
        return Stylus("DoubleTap", [&] { return Base::StylusDoubleTap(event); });
    }
    bool StylusHold(StylusEvent& event) override
    {
        return Stylus("Hold", [&] { return Base::StylusHold(event); });
    }
    bool StylusDrag(StylusEvent& event) override
    {
        return Stylus("Drag", [&] { return Base::StylusDrag(event); });
    }
    void StylusEnd() override
    {
        LogCall(*this, "End");
        Base::StylusEnd();
    }

    u16 color = 0xFFFF;
    bool transparent = false;
    bool stripe = true;
    bool takesStylus = true;
    bool vanish = false;
    bool releaseForm = false;
    std::vector<u32> keys;
    u32 paints = 0;

private:
    static constexpr bool IsLeaf = !std::is_base_of_v<Frame, Base>;

    // True when the code is one of the keys this component takes.
    bool Key(const char* call, u32 code)
    {
        LogCall(*this, std::string(call) + " " + std::to_string(code));
        for (u32 key : keys)
            if (key == code)
                return true;
        return false;
    }
    template <class Handler> bool Stylus(const char* call, Handler handOn)
    {
        LogCall(*this, call);
        const bool taken = handOn();
        return taken || (IsLeaf && takesStylus);
    }
};

using FlatControl = Flat<Component>;
using FlatFrame = Flat<Frame>;
using FlatForm = Flat<Form>;

template <FormLayer L> class FlatFormOf : public FlatForm
{
public:
    explicit FlatFormOf(const Node& node) : FlatForm(L, node) {}
};

void RegisterFlatClasses(Application& application);
