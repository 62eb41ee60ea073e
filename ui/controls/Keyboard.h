#pragma once

// The on-screen keyboard: a frame of KeyButtons laid out by a layout record. Its keys post the
// same key and character events a hardware keyboard does, so the focused control cannot tell the
// two apart. The modifier keys "Caps", "LShift", "RShift", "Ctrl" and "Intl" are toggles; both
// shift keys move together, a shift lasts for one other key, and the keys show their shifted
// captions while exactly one of Shift and Caps is down.
//
// The keyboard is one of its form's key buttons, so it is offered every key its form receives (and
// takes none): a hardware key presses the matching on-screen key visibly, its "Default" event
// suppressed so that the mirror posts nothing. The key events its own keys have just posted are
// told apart by the key last pressed and not mirrored back.
//
// Record: the header is x, y (scaled) and the name of the layout record (the keyboard's own name
// when none), looked up over every loaded document once the keyboard's own record is read. The
// layout's header gives the keyboard's width and height; its properties and children (rows of
// keys, usually frames of KeyButtons) are loaded into the keyboard. Keys are found by name at any
// depth: "Back", "Tab", "Caps", "Return", "LShift", "RShift", "Ctrl", "Intl". Keyboards nested in
// layouts load theirs only four deep, so a layout that names itself ends there.

#include "foundation/containers/PointerArray.h"
#include "ui/components/Frame.h"

class KeyButton;

class Keyboard : public Frame
{
public:
    Keyboard(Frame* parent, const Node& node);
    // Leaves its form's key buttons.
    ~Keyboard() override;

    void ReadAlign(const Node& node) override;
    // The record, then the layout, the named keys and the key list (see above).
    void Load(const Node& node) override;
    void SetForm(Form* newForm) override;
    // Mirrors hardware keys; never takes one.
    bool KeyDown(KeyEvent& event) override;
    bool KeyUp(KeyEvent& event) override;

    // Shifted while "LShift" is down, inverted while "Caps" is down; every key shows the caption of
    // that state.
    void UpdateCaptions();
    bool IsShifted() const;

    KeyButton* LastPressed() const { return lastPressed; }
    const PointerArray<KeyButton>& Keys() const { return keys; }
    KeyButton* Key(const char* keyName) const;
    // The first key posting that key code; null when none.
    KeyButton* KeyWithCode(u32 code) const;

private:
    // The "OnPress" action: a key of the keyboard fired.
    void OnPress(void* argument);
    KeyButton* FindKey(const char* keyName) const;
    // Presses (or toggles) the key with its "Default" event suppressed.
    static void Mirror(KeyButton* key, bool toggle);

    KeyButton* lastPressed = nullptr;
    KeyButton* back = nullptr;
    KeyButton* tab = nullptr;
    KeyButton* caps = nullptr;
    KeyButton* ret = nullptr;
    KeyButton* lShift = nullptr;
    KeyButton* rShift = nullptr;
    KeyButton* ctrl = nullptr;
    KeyButton* intl = nullptr;
    PointerArray<KeyButton> keys;
    const char* layoutName = nullptr;
};
