#include "platform/wince/CeDisplay.h"

#include "foundation/Verify.h"
#include "platform/wince/CeSystem.h"
#include "platform/wince/WinApi.h"

CeDisplay::CeDisplay()
{
    CeSystem* system = CeSystem::Current();
    GXOpenDisplay(system ? system->Window() : nullptr, GX_FULLSCREEN);
#ifndef MARCHFEUD_CE3
    savedOrientation = QueryOrientation();
#endif
    screenWidth = static_cast<i16>(GetSystemMetrics(SM_CXSCREEN));
    screenHeight = static_cast<i16>(GetSystemMetrics(SM_CYSCREEN));
    is480Wide = screenWidth == 480 ? 1 : 0;
    properties = GXGetDisplayProperties();
    const bool landscape = (properties.ffFormat & kfLandscape) != 0;
    SetLandscape(landscape ? 1 : 0);
    // A buffer whose rows run backwards is handed out at its far end: a frame of GAPI's height
    // before it. GAPI's height is the screen's except on a 480-wide screen, where it is half.
    frameOffset =
        landscape && properties.cbyPitch == -2 ? static_cast<i16>(-static_cast<i32>(properties.cyHeight)) : 0;
    drawNesting = 0;
    rawMode = is480Wide;
    SetSize(Size(screenWidth, screenHeight));
}

CeDisplay::~CeDisplay()
{
    Suspend();
    GXCloseDisplay();
}

u32 CeDisplay::QueryOrientation()
{
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_DISPLAYORIENTATION;
    ChangeDisplaySettingsEx(nullptr, &mode, nullptr, CDS_TEST, nullptr);
    const u32 found = mode.dmDisplayOrientation;
    if (found != DMDO_0)
    {
        mode.dmDisplayOrientation = DMDO_0;
        ChangeDisplaySettingsEx(nullptr, &mode, nullptr, CDS_RESET, nullptr);
    }
    return found;
}

u16* CeDisplay::RawFrame() const
{
    HDC context = GetDC(nullptr);
    if (!context)
        return nullptr;
    RawFrameBufferInfo info{};
    const int answer = ExtEscape(context, GETRAWFRAMEBUFFER, 0, nullptr, static_cast<int>(sizeof info),
                                 reinterpret_cast<char*>(&info));
    ReleaseDC(nullptr, context);
    if (answer <= 0 || !info.pFramePointer || info.wBPP != 16 || info.cxPixels != screenWidth ||
        info.cyPixels != screenHeight)
        return nullptr;
    // The canvas lays its pixels out as the landscape field says: upright, two bytes a pixel along
    // rows of the screen's width; landscape, each screen column a memory row of the screen's
    // height, read from its end (so the record's pixel (0, 0) is the last of the first memory row,
    // and the canvas starts at the first). A buffer laid out otherwise would put the pixels
    // somewhere else in memory, so it gets none.
    u16* origin = static_cast<u16*>(info.pFramePointer);
    if (!IsLandscape())
        return info.cxStride == 2 && info.cyStride == screenWidth * 2 ? origin : nullptr;
    return info.cxStride == screenHeight * 2 && info.cyStride == -2 ? origin - (screenHeight - 1) : nullptr;
}

void CeDisplay::BeginDraw()
{
    if (drawNesting++ > 0)
        return;
    // The frame offset is GAPI's; the raw buffer's start comes from its own record.
    if (rawMode)
    {
        SetPixels(RawFrame());
        return;
    }
    u16* frame = static_cast<u16*>(GXBeginDraw());
    SetPixels(frame ? frame + frameOffset : nullptr);
}

void CeDisplay::EndDraw()
{
    // Each EndDraw closes a BeginDraw.
    Verify(drawNesting > 0);
    if (--drawNesting > 0)
        return;
    if (!rawMode)
        GXEndDraw();
    SetPixels(nullptr);
}

void CeDisplay::Suspend()
{
    ScreenCanvas::Suspend();
    GXSuspend();
}

void CeDisplay::Resume()
{
    ScreenCanvas::Resume();
#ifndef MARCHFEUD_CE3
    savedOrientation = QueryOrientation();
#endif
    GXResume();
}

Point CeDisplay::MapPoint(const Point& point) const
{
    const i32 shift = IsHalfSize() ? 1 : 0;
    // Halving rounds toward zero, as the device's division does.
    const i32 x = shift ? point.x / 2 : point.x;
    const i32 y = shift ? point.y / 2 : point.y;
    if (Orientation() != Portrait)
        return Point(static_cast<i16>(Width() - y - 1), static_cast<i16>(x));
    return Point(static_cast<i16>(x), static_cast<i16>(y));
}

Rect CeDisplay::MapRect(const Rect& rect) const
{
    i32 left = rect.Left();
    i32 top = rect.Top();
    i32 right = left + rect.Width();
    i32 bottom = top + rect.Height();
    if (IsHalfSize())
    {
        // The half-size rectangle that covers every pixel of the window's.
        left = left >= 0 ? left / 2 : (left - 1) / 2;
        top = top >= 0 ? top / 2 : (top - 1) / 2;
        right = right >= 0 ? (right + 1) / 2 : right / 2;
        bottom = bottom >= 0 ? (bottom + 1) / 2 : bottom / 2;
    }
    const i32 width = right - left;
    const i32 height = bottom - top;
    if (Orientation() != Portrait)
        return Rect(static_cast<i16>(Width() - top - height), static_cast<i16>(left),
                    static_cast<i16>(height), static_cast<i16>(width));
    return Rect(static_cast<i16>(left), static_cast<i16>(top), static_cast<i16>(width),
                static_cast<i16>(height));
}

void CeDisplay::ResetSize()
{
    i16 width = screenWidth;
    i16 height = screenHeight;
    if (IsHalfSize())
    {
        width = static_cast<i16>(width / 2);
        height = static_cast<i16>(height / 2);
    }
    SetSize(Orientation() != Portrait ? Size(height, width) : Size(width, height));
}

void CeDisplay::SetHiRes()
{
    if (rawMode || !is480Wide || drawNesting > 0)
        return;
    rawMode = 1;
    SetSize(Size(static_cast<i16>(Width() * 2), static_cast<i16>(Height() * 2)));
}

void CeDisplay::SetLowRes()
{
    if (!rawMode || drawNesting > 0)
        return;
    rawMode = 0;
    SetSize(Size(static_cast<i16>(Width() / 2), static_cast<i16>(Height() / 2)));
}
