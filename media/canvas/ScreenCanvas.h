#pragma once

// The canvas of the display: its pixels are the device's frame buffer, handed in by the platform's
// display between the begin and the end of each drawing pass (Lock and Unlock), and null outside.
//
// The surface may lie turned by a quarter against the frame buffer, so that the game runs in
// portrait or landscape on any device. The orientation (0 portrait, 1 landscape) is the game's
// wish; the landscape field says how the display lays out its frame buffer. Where they agree the
// surface is the frame buffer as it is; otherwise every pixel is found by the turned address rule
// (PixelAddress), and points, rectangles and arrow keys coming from the device are turned into the
// surface's frame (MapPoint, MapRect, MapKey). W and H below are the surface's width and height:
//
//                      upright (o = L)   o = 1, L = 0          o = 0, L = 1
//   pixel (x, y)       y P + x           (W - 1 - x) P + y     x P + (H - 1 - y)
//   next pixel         + 1               - P                   + P
//   next row           + P               + 1                   - 1
//   MapPoint (x, y)    (x, y)            (W - 1 - y, x)        (y, H - 1 - x)
//   pitch P            W                 H                     H
//
// Upright, the screen is an ordinary canvas. Turned, only PixelAddress, the per-pixel drawing
// through it (PutPixel, Line, GetPixel) and Blit follow the turn: Blit copies pixel by pixel,
// stepping pointers only, a band of source rows at a time so that the frame buffer is written in
// runs of adjacent pixels. The row-stepping operations (HLine, VLine, the frames, FillRect, Scroll,
// and pictures and glyphs drawn onto the screen) would write across the frame buffer, and are
// refused: forms draw into off-screen canvases, which reach the screen through
// OffscreenCanvas::CopyToScreen.
//
// There is one screen canvas: its constructor makes it the current one and its destructor clears
// that (when it still is). A turned or resized screen tells the application through ScreenApplication.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "media/canvas/Canvas.h"

class ScreenCanvas : public Canvas, public CurrentInstance<ScreenCanvas>
{
public:
    static constexpr u32 Portrait = 0;
    static constexpr u32 Landscape = 1;

    // Orientation portrait, a portrait frame buffer, not suspended, size 0 x 0.
    ScreenCanvas();
    ~ScreenCanvas() override;

    using CurrentInstance<ScreenCanvas>::Current;
    using Canvas::MakeCurrent;

    u16* PixelAddress(i16 x, i16 y) const override;
    void HLine(i16 x, i16 y, i16 length) override;
    void VLine(i16 x, i16 y, i16 length) override;
    void FillRect(const Rect& rect) override;
    void Scroll(const Rect& rect, const Point& to) override;
    void Blit(const Canvas& source, const Rect& rect, const Point& to) override;
    bool IsTurned() const override;

    // True when width and height differ.
    virtual bool CanRotate() const;
    virtual bool IsLandscape() const;
    virtual void Suspend();
    virtual void Resume();
    // A point, or a rectangle, of the frame buffer's frame in the surface's frame.
    virtual Point MapPoint(const Point& point) const;
    virtual Rect MapRect(const Rect& rect) const;
    // With any orientation but portrait the arrow keys turn with the surface: left becomes up, up
    // right, right down and down left. Every other key passes unchanged.
    virtual u32 MapKey(u32 key) const;
    // The new surface size, the clip the whole of it and the pitch by the layout; then the
    // application hears of it.
    virtual void SetSize(const Size& size);
    // Works out the surface size from the screen and the orientation and calls SetSize: the
    // display's part; nothing here.
    virtual void ResetSize();

    u32 Orientation() const { return orientation; }
    bool IsSuspended() const { return suspended != 0; }
    // Nothing when the value is the current orientation, or landscape on a screen that cannot
    // rotate; otherwise the new orientation (any value but 0 is landscape), ResetSize, and the
    // whole screen repainted at once.
    void SetOrientation(u32 value);

    // Step a frame-buffer pointer one surface pixel along a row, or one surface row down.
    u16* NextPixel(u16* pixel) const { return pixel + pixelStep; }
    u16* NextRow(u16* pixel) const { return pixel + rowStep; }

protected:
    // The display's layout of its frame buffer: 1 for landscape, else 0.
    void SetLandscape(u32 value);

private:
    // Which of the three cases the surface is in; the steps follow from it.
    enum class Turn
    {
        Upright,
        LandscapeOnPortrait, // o = 1, L = 0
        PortraitOnLandscape, // o = 0, L = 1
    };

    Turn Layout() const;
    void UpdateSteps();
    // The row-stepping operations: true when they may run here.
    bool MayStepRows() const;

    u32 orientation = Portrait;
    u32 landscape = 0;
    u8 suspended = 0;
    i32 pixelStep = 1;
    i32 rowStep = 0;
};
