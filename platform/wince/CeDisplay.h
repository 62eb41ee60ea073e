#pragma once

// The device's display as the one screen canvas: direct frame-buffer drawing through GAPI, or, on
// screens 480 pixels wide, through the display driver's raw frame buffer.
//
// Lock and Unlock are the begin and end of a drawing pass (BeginDraw, EndDraw); passes nest, and only
// the outermost one asks for the frame buffer and gives it back. Between them the canvas pixels point
// into the frame buffer, plus the frame offset (a landscape GAPI buffer whose rows run backwards
// hands out the address of its far end); outside they are null. When the display gives no frame
// buffer (GAPI refuses, the raw escape fails, or the raw buffer is not laid out as the canvas
// assumes: 16 bits of the screen's size, in the layout GAPI reports, portrait rows of the screen's
// width or landscape memory rows of its height), the pass has no pixels and draws nothing.
//
// Modes. On a 480-wide screen the display starts in raw mode at full resolution; SetLowRes turns it
// to GAPI on a half-size surface (what the old GAPI of such devices gives), whose stylus points and
// paint rectangles are halved. Elsewhere GAPI draws at full size and the mode never changes. The mode
// changes only between drawing passes.
//
// Two programs. marchfeud (Windows CE 4.20) asks for the display orientation when the display is
// made and whenever it resumes, and turns a rotated display back to 0 degrees. marchfeud-ce3 (built
// with MARCHFEUD_CE3) has no such query; its entry point calls SetLowRes at start.
//
// Points and rectangles of the window are mapped by the surface's orientation alone: on a turned
// surface the window's (x, y) is the surface's (W - y - 1, x), halved first in half-size mode. Paint
// rectangles follow the same rule as points, so that a frame buffer laid out landscape repaints the
// part of the surface the window asked for.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "media/canvas/ScreenCanvas.h"
#include "platform/wince/WinApi.h"

class CeDisplay : public ScreenCanvas, public CurrentInstance<CeDisplay>
{
public:
    CeDisplay();
    ~CeDisplay() override;

    void Lock() override { BeginDraw(); }
    void Unlock() override { EndDraw(); }
    void BeginDraw();
    void EndDraw();
    void Suspend() override;
    void Resume() override;
    Point MapPoint(const Point& point) const override;
    Rect MapRect(const Rect& rect) const override;
    void ResetSize() override;

    // Full resolution through the raw frame buffer on a 480-wide screen; nothing elsewhere, in raw
    // mode already, or during drawing.
    void SetHiRes();
    // Half size through GAPI; nothing when not in raw mode or during drawing.
    void SetLowRes();

    const GXDisplayProperties& Properties() const { return properties; }
    bool Is480Wide() const { return is480Wide != 0; }
    bool IsRawMode() const { return rawMode != 0; }
    // Drawing through GAPI on a half-size surface.
    bool IsHalfSize() const { return !rawMode && is480Wide; }
    i16 ScreenWidth() const { return screenWidth; }
    i16 ScreenHeight() const { return screenHeight; }
    i16 FrameOffset() const { return frameOffset; }
    u8 DrawNesting() const { return drawNesting; }
    // The display orientation found at the last query (DMDO_0 in marchfeud-ce3, which asks none).
    u32 SavedOrientation() const { return savedOrientation; }

    using CurrentInstance<CeDisplay>::Current;
    using ScreenCanvas::MakeCurrent;

private:
    // The display orientation, turned back to 0 degrees when it is not.
    static u32 QueryOrientation();
    // The raw frame buffer's address, or null when there is none laid out as the canvas assumes.
    u16* RawFrame() const;

    i16 screenWidth = 0;
    i16 screenHeight = 0;
    u8 rawMode = 0;
    u8 drawNesting = 0;
    i16 frameOffset = 0;
    u32 savedOrientation = DMDO_0;
    u8 is480Wide = 0;
    GXDisplayProperties properties{};
};
