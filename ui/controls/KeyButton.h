#pragma once

// A key of the on-screen keyboard: a repeating button (held down it repeats) docked alLeft that
// posts to the Application's queue what a hardware key would: a key-down event when it goes down,
// a character at every click while it is down, a key-up event when it comes up. Key codes posted
// are taken as they are, never turned with the screen. A key without a shifted caption posts the
// low byte of its key code as its character; one with a shifted caption posts the first character
// of the caption it shows, so that it follows the shift state. A key code of 0, or the no-character
// flag, posts no character.
//
// While its "Default" event is suppressed the key only moves on screen: that is how the keyboard
// mirrors a hardware key onto it. Such a press posts nothing and never repeats.
//
// Record: the header is width (scaled), normal caption, shifted caption, key code (hexadecimal,
// "0x" and digits; 0) and the no-character flag (a boolean; false). The Align is not read from the
// header; the button's properties apply. Keys take the style's "KeyButton" look (an entry of type
// Button), so that they can be smaller than the style's buttons.

#include "ui/controls/Button.h"

class KeyButton : public Button
{
public:
    KeyButton(Frame* parent, const Node& node);

    void ReadAlign(const Node& node) override;
    void DownChanged() override;
    void Click() override;

    u32 KeyCode() const { return keyCode; }
    bool PostsNoCharacter() const { return noChar != 0; }
    const char* NormalCaption() const { return normalCaption; }
    const char* ShiftedCaption() const { return shiftedCaption; }
    // The shifted caption when asked for and the key has a non-empty one, else the normal caption.
    void ShowShifted(bool shifted);
    // Whether the key's "Default" event is suppressed: the key is being moved by a mirror.
    bool IsMirrored() const;

private:
    const char* normalCaption = nullptr;
    const char* shiftedCaption = nullptr;
    u32 keyCode = 0;
    u8 noChar = 0;
};
