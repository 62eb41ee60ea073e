#pragma once

// The push button: goes down under the stylus or under Enter (a default button) or Escape (a cancel
// button), clicks by playing its look's sound and firing its "Default" event with itself as the
// argument, and draws itself through its ButtonLook (strip or plain rectangle, picture and caption).
//
// Kinds (".Type"): btNormal clicks when it comes up under the stylus, popping up while the stylus is
// dragged off it and going down again when it comes back; btToggle flips and clicks at every press
// and ignores moves and lifts; btRepeat clicks at once, skips five 50 ms ticks, clicks at every 50 ms
// tick twenty times and then every 15 ms until it is released (no click on release).
//
// Record: the header is x, y, width, height, caption, picture (a picture by set and name, else an
// icon by set, family and name). Width 0 makes the width follow the look's preferred width, again
// whenever the caption changes. ".Default" and ".Cancel" (a bare key is true) make it a key button
// of its form. Every constructor gives the button the class name "Button", whatever the record's
// type, so it takes the style's "Button" look unless a ".Look" property gives it its own.
//
// A look of another kind than ButtonLook (a plain look from a style entry of another type) draws
// the button's background as any look and gives no sound, no mask and no preferred size: the
// button keeps its stored size, as a button without a look does.

#include "ui/components/Component.h"

class ButtonLook;
class Picture;

enum ButtonType : u32
{
    btNormal = 0,
    btToggle = 1,
    btRepeat = 2,
};

class Button : public Component
{
public:
    Button(Frame* parent, i16 x, i16 y, i16 width, i16 height, ButtonType type);
    Button(Frame* parent, i16 x, i16 y, i16 width, i16 height, const char* caption, Picture* picture);
    // Reads ".Type" at once; the factory loads the rest.
    Button(Frame* parent, const Node& node);
    // Leaves its form's key buttons first.
    ~Button() override;

    // The look's preferred size; without a button look the stored size.
    Size GetSize() const override;
    // With auto width, the width follows the look once the record's caption and picture are read.
    void Load(const Node& node) override;
    void ReadAlign(const Node& node) override;
    bool ReadProperty(const Node& node) override;
    void CaptionChanged() override;
    void ApplyLook() override;
    // A button without a button look draws its picture and caption over the look's background.
    void DrawLook() override;
    // A non-toggle button still down comes up, silently.
    void OnShow() override;
    void OnTimer() override;
    bool KeyDown(KeyEvent& event) override;
    bool KeyUp(KeyEvent& event) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;

    // Whether the screen point hits the button: inside its rectangle and, with a masked look, on a
    // pixel of the mask row of the strip that is not black.
    virtual bool HitTest(const Point& point);
    // After every change of the down flag: repaints; a repeat button starts or stops repeating.
    virtual void DownChanged();
    // Plays the look's sound and fires "Default".
    virtual void Click();

    // Enabled and up: down, and a toggle button clicks.
    void Press();
    // Down: up, and a normal or toggle button clicks.
    void Release();
    void Toggle();

    void SetPicture(Picture* newPicture);
    Picture* GetPicture() const { return picture; }
    void SetType(ButtonType newType) { type = newType; }
    ButtonType Type() const { return type; }
    void SetDefault(bool flag);
    void SetCancel(bool flag);
    bool IsDefault() const { return isDefault != 0; }
    bool IsCancel() const { return isCancel != 0; }
    bool IsDown() const { return down != 0; }
    bool HasAutoWidth() const { return autoWidth != 0; }
    // The look as a ButtonLook; null without a look or with a look of another kind.
    const ButtonLook* GetButtonLook() const;

protected:
    // The screen point in the button's own coordinates (less its form's corner and its place on the
    // form); false when the button has no form.
    bool ToLocal(const Point& point, Point& local) const;

private:
    void ReadType(const Node& node);
    // Joins or leaves the form's key buttons after a change of the default or cancel flag.
    void UpdateKeyButton();
    void FollowPreferredWidth();

    ButtonType type = btNormal;
    u8 autoWidth = 0;
    u8 isDefault = 0;
    u8 isCancel = 0;
    u8 down = 0;
    u16 repeatDelay = 0;
    u16 repeatCount = 0;
    Picture* picture = nullptr;
};
