#pragma once

// One named rectangle of an icon family's bitmap: a picture that draws and answers for its pixels
// by forwarding to the bitmap, shifted by its offset. Icons may reach past their bitmap; what lies
// outside is black and transparent and draws nothing.
//
// The name is not owned (its definition node's name, or the family's copy of it).

#include "media/pictures/Picture.h"

class Bitmap;

class Icon : public Picture
{
public:
    // Offset the rectangle's origin, size its size.
    Icon(const char* name, Bitmap* source, const Rect& rect);

    using Picture::Alpha;
    using Picture::Draw;
    using Picture::GetColor;
    Color GetColor(i16 x, i16 y) override;
    bool HasAlpha() override;
    u8 Alpha(i16 x, i16 y) override;
    void Draw(i16 x, i16 y) override;

    Bitmap* Source() const { return source; }
    const Point& Offset() const { return offset; }
    // The icon's rectangle of the source.
    Rect SourceRect() const { return Rect(offset, size); }

private:
    // The source's point for the icon's point; false when it lies beyond the 16-bit plane.
    bool SourcePoint(i16 x, i16 y, i16& sourceX, i16& sourceY) const;

    Bitmap* source;
    Point offset;
};
