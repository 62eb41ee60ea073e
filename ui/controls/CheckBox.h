#pragma once

// A box with a caption beside it that switches between checked and unchecked when tapped: it shows
// pressed while the stylus is down on it and switches when the stylus is lifted on it (lifted
// elsewhere, nothing changes). Every change fires "Default" with the check box as argument, also a
// change made by code. It draws itself through a CheckBoxLook and takes the look's height and the
// width of box, space and caption.
//
// Record header: x, y, caption, checked ("true"/"false"; unchecked by default).

#include "ui/components/Component.h"

class CheckBoxLook;

class CheckBox : public Component
{
public:
    CheckBox(Frame* parent, i16 x, i16 y, const char* caption, bool checked = false);
    CheckBox(Frame* parent, const Node& node);

    void ReadAlign(const Node& node) override;
    // ".Caption" goes through the caption setter, so that the width follows it.
    bool ReadProperty(const Node& node) override;
    void CaptionChanged() override;
    void ApplyLook() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;

    bool IsChecked() const { return checked != 0; }
    // Nothing when unchanged; otherwise stores it, comes up, repaints and fires "Default".
    void SetChecked(bool flag);
    void Uncheck() { SetChecked(false); }
    void Toggle() { SetChecked(!checked); }
    bool IsPressed() const { return pressed != 0; }
    // The look as a CheckBoxLook; null without a look or with a look of another kind.
    const CheckBoxLook* GetCheckBoxLook() const;

private:
    u8 checked = 0;
    u8 pressed = 0;
};
