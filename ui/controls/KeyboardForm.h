#pragma once

// The floating form of the on-screen keyboard: a passive form (shown above the screens, never the
// active one, so the form typed into stays active) holding a Keyboard child named "Keyboard". A
// press that no key takes starts dragging the form by its background: it follows the stylus until
// the stylus is lifted. Shown, it lies inside the screen, as near its place as the screen allows:
// a place given for an upright screen would leave it below a screen on its side.

#include "foundation/geometry/Point.h"
#include "ui/forms/Form.h"

class Keyboard;

class KeyboardForm : public Form
{
public:
    explicit KeyboardForm(const Node& node);

    // Then finds its keyboard.
    void Load(const Node& node) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;

    // Brought inside the screen first.
    void Show() override;
    // Moves the form there and opens it.
    void ShowAt(i16 x, i16 y);

    Keyboard* GetKeyboard() const { return keyboard; }
    bool IsDragging() const { return dragging != 0; }

private:
    Keyboard* keyboard = nullptr;
    u8 dragging = 0;
    Point grabOffset;
};
