#pragma once

// The one drawing surface type: a rectangle of RGB565 pixels with a drawing origin, a clip
// rectangle, pen, fill and text colours, an optional pixel filter and an opacity.
//
// The base owns no pixels: a subclass hands in its surface (SetSurface) and may change how a
// pixel's address is found (PixelAddress). Coordinates are signed 16-bit; sums and clipping are
// worked out in 32 bits, so a position far outside the surface draws nothing rather than wrapping
// onto it.
//
// Every pen and fill pixel is written by one rule: opacity 0 writes nothing; opacity 1 to 254
// blends the colour over the pixel at that opacity (the filter is not used); at opacity 255 a
// filter's PutColor decides the pixel, and without a filter the packed colour is stored. The origin
// applies to pen drawing and FillRect, not to the clip, which is in surface coordinates, nor to
// Blit, Scroll and GetPixel.
//
// Blit copies rows of another canvas (each pixel through the filter's TransformPixel when one is
// set; opacity does not apply); a blit of a canvas onto itself is a Scroll, which moves rows in the
// order that never overwrites a row before it is read, and does nothing while a filter is set.
//
// A canvas without pixels (an empty surface, a buffer that could not be had, a screen between two
// drawing passes) draws nothing, whatever its size and clip say.
//
// One canvas at a time is the current canvas, on which pictures and text draw. A canvas that is
// destroyed while current leaves no current canvas. The canvas does not own its filter.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Size.h"
#include "media/color/Color.h"

class Filter;
class Margins;

class Canvas : public CurrentInstance<Canvas>
{
public:
    Canvas() : CurrentInstance(CurrentWay::Later) {}
    virtual ~Canvas();

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // pixels + pitch x y + x, with no origin and no clip; callers keep to the surface. Null
    // without pixels.
    virtual u16* PixelAddress(i16 x, i16 y) const;
    virtual void MakeCurrent();
    virtual void ResetOrigin();
    virtual void SetOrigin(const Point& point);
    // The whole surface.
    virtual void ResetClip();
    // The rectangle intersected with the surface; true when that is not empty.
    virtual bool SetClip(const Rect& rect);
    virtual void Lock();
    virtual void Unlock();
    // The pixel at (x, y), with no origin and no clip; callers keep to the surface. Black without
    // pixels.
    virtual Color GetPixel(i16 x, i16 y) const;
    virtual void PutPixel(i16 x, i16 y);
    virtual void HLine(i16 x, i16 y, i16 length);
    virtual void VLine(i16 x, i16 y, i16 length);
    // Bresenham from (x1, y1) to (x2, y2), both ends included, every point through PutPixel.
    virtual void Line(i16 x1, i16 y1, i16 x2, i16 y2);
    virtual void FrameRect(const Rect& rect);
    virtual void FillRect(const Rect& rect);
    virtual void FrameRectMargins(const Rect& rect, const Margins& margins);
    // Moves the pixels of the rectangle so that its top-left corner lands on the point.
    virtual void Scroll(const Rect& rect, const Point& to);
    // Copies the source's rectangle so that its top-left corner lands on the point.
    virtual void Blit(const Canvas& source, const Rect& rect, const Point& to);
    // True when the surface lies turned against the rows of its pixel memory (a turned screen):
    // only PixelAddress finds a pixel then, and drawing that steps along rows of memory (lines,
    // rectangles, scrolling, pictures, glyphs) is refused.
    virtual bool IsTurned() const;

    i16 Width() const { return size.width; }
    i16 Height() const { return size.height; }
    i16 Pitch() const { return pitch; }
    const Size& SizeRef() const { return size; }
    const Point& OriginRef() const { return origin; }
    const Rect& ClipRef() const { return clip; }
    bool HasPixels() const { return pixels != nullptr; }
    u16* Pixels() const { return PixelAddress(0, 0); }
    u16* PixelAt(const Point& point) const { return PixelAddress(point.x, point.y); }

    void MoveOrigin(const Size& by) { origin.AddSize(by); }
    // The clip intersected with the rectangle; true when that is not empty.
    bool NarrowClip(const Rect& rect);

    const Color& PenColor() const { return penColor; }
    const Color& FillColor() const { return fillColor; }
    const Color& TextColor() const { return textColor; }
    ::Filter* Filter() const { return filter; }
    u8 Opacity() const { return opacity; }
    void SetPenColor(const Color& color) { penColor.Assign(color); }
    void SetFillColor(const Color& color) { fillColor.Assign(color); }
    void SetTextColor(const Color& color) { textColor.Assign(color); }
    void SetFilter(::Filter* newFilter) { filter = newFilter; }
    void SetOpacity(u8 value) { opacity = value; }

    void LineTo(const Point& a, const Point& b) { Line(a.x, a.y, b.x, b.y); }

protected:
    // Hands in the surface and makes the clip the whole of it; null pixels or an empty size leave
    // a canvas on which nothing draws.
    void SetSurface(u16* newPixels, i16 newPitch, const Size& newSize);
    // For surfaces whose memory comes and goes while their size stays (the screen): the pitch and
    // size, with the clip the whole of it, and apart from them the pixel pointer.
    void SetLayout(i16 newPitch, const Size& newSize);
    void SetPixels(u16* newPixels) { pixels = newPixels; }
    // The clipping of Blit: the part of the source's rectangle that lies inside the source and
    // lands inside this canvas's clip (`area`, in source coordinates) and where its top-left
    // corner lands (`at`); false when nothing does.
    bool ClipCopy(const Canvas& source, const Rect& rect, const Point& to, Rect& area, Point& at) const;
    // The first pixel, as handed in.
    u16* FirstPixel() const { return pixels; }

private:
    // HLine and VLine: the same clipping with the roles of x and y exchanged.
    void StraightLine(i16 x, i16 y, i16 length, bool horizontal);
    // Writes `count` pixels from `first`, `step` pixels apart, with the colour by the pixel rule.
    void WriteRun(u16* first, i32 count, i32 step, const Color& color);

    u16* pixels = nullptr;
    i16 pitch = 0;
    Point origin;
    Size size;
    Rect clip;
    Color penColor;
    Color fillColor;
    Color textColor;
    ::Filter* filter = nullptr;
    u8 opacity = 255;
};
