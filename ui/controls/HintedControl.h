#pragma once

// A control that carries a short help text, its hint, shown in the hint popup (Hint) just below
// the control at a press, or at a hold of the stylus when ".HoldHint(true)" says so. Labels,
// images and the game's information panels are hinted controls.
//
// Record properties (read when the control is made): ".Hint(text)" the hint; ".HoldHint(true)" the
// hint waits for a hold (only the value "true" counts; a bare key leaves it off).
//
// A press with a hint that does not wait for a hold shows the hint; a press on a control with a
// hint is taken either way, since the hold that shows a waiting hint reaches only the control that
// took the press. A hold on a control whose hint waits for it shows the hint and is not taken, so
// the hold goes on to other handlers. Destroying the control closes the hint popup it opened, when that is
// still showing.

#include "ui/components/Component.h"

class HintedControl : public Component
{
public:
    HintedControl(Frame* parent, Alignment align);
    HintedControl(Frame* parent, i16 width, i16 height, Alignment align);
    HintedControl(Frame* parent, i16 x, i16 y, i16 width, i16 height);
    HintedControl(Frame* parent, const Node& node);
    ~HintedControl() override;

    bool StylusDown(StylusEvent& event) override;
    bool StylusHold(StylusEvent& event) override;

    // Makes this control the hint owner and opens the hint popup below (or above) its screen
    // rectangle in its form's style.
    void ShowHint();

    const char* Hint() const { return hint; }
    // The text is not copied: it must outlive the control (texts of the loaded documents do).
    void SetHint(const char* text) { hint = text; }
    bool HoldsHint() const { return holdHint != 0; }
    void SetHoldHint(bool flag) { holdHint = flag ? 1 : 0; }

protected:
    // How labels and images answer a press: the hinted press, then "Default" in every case. Taken
    // when the hinted press was, else when the event ran an action.
    bool PressAndFire(StylusEvent& event);

private:
    const char* hint = nullptr;
    u8 holdHint = 0;
};
