#pragma once

// A button that draws one frame of a vertical picture strip instead of drawing through its look:
// frame 0 up, frame 1 down, frame 2 disabled when the strip has a disabled frame (a disabled button
// without one shows its up or down frame), and the last frame a hit mask when the strip has one.
// Every frame is as wide as the picture and (picture height / frame count) high, and so is the
// button: its size always follows its strip, never the record.
//
// Record: the header is x, y, picture, has disabled, has mask (the flags "true" or not). It keeps
// every behaviour of Button (types, key buttons, repeat, the look's click sound, "Default"); the
// look, when the style gives the class "BitmapButton" one, supplies only the sound.
//
// The picture is not owned: it belongs to its picture set.

#include "ui/controls/Button.h"

class Picture;

class BitmapButton : public Button
{
public:
    BitmapButton(Frame* parent, i16 x, i16 y, Picture* picture, bool hasDisabled, bool hasMask);
    BitmapButton(Frame* parent, const Node& node);

    // Whether the strip has alpha; false without one.
    bool IsTransparent() const override;
    void ReadAlign(const Node& node) override;
    void DrawLook() override;
    // Inside the frame and, with a mask frame, on a pixel of it that is not black.
    bool HitTest(const Point& point) override;

    // Stores the strip and its frames, takes the size of one frame (0 x 0 without a strip) and
    // repaints.
    void SetBitmap(Picture* newPicture, bool withDisabled, bool withMask);
    Picture* Bitmap() const { return strip; }
    bool HasDisabled() const { return hasDisabled != 0; }
    bool HasMask() const { return hasMask != 0; }
    u8 FrameCount() const { return frameCount; }
    i16 FrameHeight() const;

private:
    Picture* strip = nullptr;
    u8 hasMask = 0;
    u8 hasDisabled = 0;
    u8 frameCount = 2;
};
