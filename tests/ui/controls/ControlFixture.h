#pragma once

// What the tests of labels, hints, check boxes and images share: the harness on a 240 x 320
// screen, the style kit, a full-screen host form of a style the test gives, controls made on it
// from records, and counters of the events a control fires.

#include "foundation/Types.h"
#include "media/color/Color.h"
#include "tests/ui/support/CountingAction.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/components/Component.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <string>

class ControlFixture : public ::testing::Test
{
protected:
    // The style (its record's text) and a host screen of it in the colour r, g, b.
    void UseStyle(const char* styleText, const char* styleName, const char* color = "0, 0, 128")
    {
        kit.AddStyle(ui, styleText);
        const std::string host =
            std::string("Host: FlatScreen { .Style(") + styleName + "); .Color(" + color + "); }";
        screen = ui.ShowForm(host.c_str());
    }

    // A control of type T made from the record on the host screen.
    template <class T> T* Make(const char* text)
    {
        const Node* record = ui.Load(text);
        auto* control = dynamic_cast<T*>(record ? ui.App().CreateControl(screen, *record) : nullptr);
        EXPECT_NE(control, nullptr) << text;
        ui.Update();
        return control;
    }

    // A counter of the control's "Default" event.
    CountingAction& CountDefault(Component& control)
    {
        auto* counter = new CountingAction();
        control.ConnectDefault(control.AddAction(counter));
        return *counter;
    }

    // Presses and lifts at the point and lets the tap time pass.
    void Tap(i16 x, i16 y)
    {
        ui.system.Press(x, y).Lift(x, y).Wait(300);
        ui.Run();
    }

    UiHarness ui;
    StyleKit kit;
    Form* screen = nullptr;
};

// The colours the controls' tests draw with and look for, as the screen stores them; Ground is the
// host screen's colour unless a test gives another.
namespace control_colors
{
inline const u16 White = Color(248, 252, 248).ToRGB565();
inline const u16 Black = Color(0, 0, 0).ToRGB565();
inline const u16 Red = Color(248, 0, 0).ToRGB565();
inline const u16 Green = Color(0, 252, 0).ToRGB565();
inline const u16 Blue = Color(0, 0, 248).ToRGB565();
inline const u16 Yellow = Color(248, 252, 0).ToRGB565();
inline const u16 Navy = Color(0, 0, 128).ToRGB565();
inline const u16 Ground = Navy;
} // namespace control_colors
