#pragma once

// A picture (or an icon) centred in the control's rectangle, optionally drawn through a pixel
// filter, greyed when disabled (after its own filter), optionally inside a plain frame in the pen
// colour of its look. Its size follows the picture, plus the frame on every side, where the record
// gives no width or height. It is a hinted control: a press shows its hint (unless the hint waits
// for a hold) and fires "Default" in every case. Its look only sets the colours and filter; it
// never draws an image.
//
// Record header: x, y, width, height, picture (4 or more values); x, y, picture (2 or 3); or the
// picture alone. The picture is a picture by set and name, else an icon by set, family and name.
// ".FrameWidth(N)" (scaled) is the frame's width; 0 draws none.

#include "ui/controls/HintedControl.h"

class Filter;
class Picture;

class Image : public HintedControl
{
public:
    // Sized to the picture.
    Image(Frame* parent, i16 x, i16 y, Picture* picture);
    // Width or height 0 follows the picture.
    Image(Frame* parent, i16 x, i16 y, i16 width, i16 height, Picture* picture);
    Image(Frame* parent, const Node& node);

    // The picture's size plus twice the frame width; 0, 0 without a picture.
    Size GetSize() const override;
    // Whether the picture has alpha.
    bool IsTransparent() const override;
    void ReadAlign(const Node& node) override;
    void DrawLook() override;
    // The hint (unless it waits for a hold), then "Default".
    bool StylusDown(StylusEvent& event) override;

    ::Picture* Picture() const { return picture; }
    void SetPicture(::Picture* newPicture);
    ::Filter* Filter() const { return filter; }
    // Not owned: the filter must outlive the image.
    void SetFilter(::Filter* newFilter);
    i16 FrameWidth() const { return frameWidth; }

private:
    // Follows the picture where auto width or height is set.
    void FitPicture();

    ::Filter* filter = nullptr;
    ::Picture* picture = nullptr;
    i16 frameWidth = 0;
    u8 autoWidth = 0;
    u8 autoHeight = 0;
};
