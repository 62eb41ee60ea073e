#pragma once

// The hint popup: a small passive form (layer 2, never active) that shows a hinted control's text
// just below the control, or above it when it does not fit below, shifted left and up to stay on
// the screen. At most one exists at a time (Current).
//
// It lasts max(5000, 50 x the text's characters) ms. A see-through hint (no look, or a transparent
// one) then fades, its opacity falling by 20 every 50 ms, and goes at the thirteenth step; an
// opaque one goes at once. A press on it deletes it and is taken; a press elsewhere deletes it and
// goes on to whatever lies under it. Its owner, the hinted control that opened it, is only
// compared, never used.
//
// Its size follows the text in its look's font inside the look's border; a text wider than the
// screen wraps at the screen's width.

#include "foundation/CurrentInstance.h"
#include "foundation/geometry/Rect.h"
#include "foundation/text/String.h"
#include "ui/forms/Form.h"

class Style;

class Hint : public Form, public CurrentInstance<Hint>
{
public:
    // A closed hint of layer 2, the current one from now on, with a copy of the text as its caption.
    explicit Hint(const char* text);
    ~Hint() override;

    // Deletes the current hint, then opens a new one with the text in the style, placed by the
    // screen rectangle of the control it explains.
    static void ShowAt(const Rect& controlRect, const char* text, Style* style);
    static const void* Owner() { return owner; }
    static void SetOwner(const void* control) { owner = control; }

    void CaptionChanged() override;
    void ApplyLook() override;
    void OnTimer() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusOutside(StylusEvent& event) override;

    // Below the rectangle, else above it; then kept on the screen.
    void PlaceBy(const Rect& controlRect);
    u8 Opacity() const { return opacity; }
    const char* Text() const { return text.CStr(); }

private:
    // The size of the text in the look's font, inside the look's border; nothing without a look.
    void FitText();

    static const void* owner;

    String text;
    u8 opacity = 255;
};
