#pragma once

// A picture of one opaque colour and a chosen size, drawn as a filled rectangle: what a message box
// or a popup needs of a picture to size itself, without a file.

#include "media/color/Color.h"
#include "media/pictures/Picture.h"

class FlatPicture : public Picture
{
public:
    FlatPicture(i16 width, i16 height, const Color& color);

    Color GetColor(i16 x, i16 y) override;
    bool HasAlpha() override { return false; }
    u8 Alpha(i16, i16) override { return 255; }
    void Draw(i16 x, i16 y) override;

private:
    Color color;
};
