#pragma once

// The display: GAPI (gx.dll), the display driver's raw frame-buffer escape and the display
// orientation, as the host stand-in provides them (see HostDisplay.h for how they behave here).

#include "platform/host/WinTypes.h"

struct HostDeviceContext;
using HDC = HostDeviceContext*;

// GAPI.
struct GXDisplayProperties
{
    DWORD cxWidth;
    DWORD cyHeight;
    LONG cbxPitch;
    LONG cbyPitch;
    LONG cBPP;
    DWORD ffFormat;
};

constexpr DWORD GX_FULLSCREEN = 0x01;
constexpr DWORD kfLandscape = 0x08;
constexpr DWORD kfPalette = 0x10;
constexpr DWORD kfDirect = 0x20;
constexpr DWORD kfDirect565 = 0x80;

int GXOpenDisplay(HWND window, DWORD flags);
int GXCloseDisplay();
void* GXBeginDraw();
int GXEndDraw();
GXDisplayProperties GXGetDisplayProperties();
int GXSuspend();
int GXResume();

// The raw frame buffer of the display driver: ExtEscape with GETRAWFRAMEBUFFER on the screen's
// device context fills the record; strides are in bytes.
struct RawFrameBufferInfo
{
    WORD wFormat;
    WORD wBPP;
    void* pFramePointer;
    int cxStride;
    int cyStride;
    int cxPixels;
    int cyPixels;
};

constexpr int GETRAWFRAMEBUFFER = 0x00020001;
constexpr WORD FORMAT_565 = 1;

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC context);
int ExtEscape(HDC context, int escape, int inputSize, const char* input, int outputSize, char* output);

// The display orientation.
struct DEVMODEW
{
    WORD dmSize;
    DWORD dmFields;
    DWORD dmDisplayOrientation;
};

constexpr DWORD DM_DISPLAYORIENTATION = 0x00800000;
constexpr DWORD CDS_TEST = 0x00000002;
constexpr DWORD CDS_RESET = 0x40000000;
constexpr DWORD DMDO_0 = 0;
constexpr DWORD DMDO_90 = 1;
constexpr DWORD DMDO_180 = 2;
constexpr DWORD DMDO_270 = 4;
constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
constexpr LONG DISP_CHANGE_FAILED = -1;
constexpr LONG DISP_CHANGE_BADMODE = -2;
constexpr LONG DISP_CHANGE_BADPARAM = -5;

LONG ChangeDisplaySettingsEx(const WCHAR* device, DEVMODEW* mode, HWND window, DWORD flags, void* parameter);
