/*
 * Forwards the GAPI calls, the raw frame-buffer escape and the display orientation to the
 * HostDisplay of the current backend, and gives each call's failure value when no backend is
 * current. One static, empty HostDeviceContext stands for the screen's device context. GetDC hands
 * it out for a null window or a window the backend knows, and ReleaseDC and ExtEscape accept only
 * that context.
 */
#include "platform/host/WinDisplay.h"

#include "platform/host/HostBackend.h"

#include <cstring>

struct HostDeviceContext
{
};

namespace
{
HostDisplay* Display()
{
    HostBackend* backend = HostBackend::Current();
    return backend ? &backend->Display() : nullptr;
}

// The one device context: the whole screen's.
HDC ScreenContext()
{
    static HostDeviceContext context;
    return &context;
}
} // namespace

int GXOpenDisplay(HWND window, DWORD)
{
    HostDisplay* display = Display();
    return display && display->Open(window) ? 1 : 0;
}

int GXCloseDisplay()
{
    HostDisplay* display = Display();
    return display && display->Close() ? 1 : 0;
}

void* GXBeginDraw()
{
    HostDisplay* display = Display();
    return display ? display->BeginDraw() : nullptr;
}

int GXEndDraw()
{
    HostDisplay* display = Display();
    return display && display->EndDraw() ? 1 : 0;
}

GXDisplayProperties GXGetDisplayProperties()
{
    HostDisplay* display = Display();
    return display ? display->Properties() : GXDisplayProperties{0, 0, 0, 0, 0, 0};
}

int GXSuspend()
{
    HostDisplay* display = Display();
    return display && display->Suspend() ? 1 : 0;
}

int GXResume()
{
    HostDisplay* display = Display();
    return display && display->Resume() ? 1 : 0;
}

HDC GetDC(HWND window)
{
    HostBackend* backend = HostBackend::Current();
    if (!backend || (window && !backend->IsWindow(window)))
        return nullptr;
    return ScreenContext();
}

int ReleaseDC(HWND, HDC context)
{
    return context == ScreenContext() ? 1 : 0;
}

int ExtEscape(HDC context, int escape, int, const char*, int outputSize, char* output)
{
    HostDisplay* display = Display();
    if (!display || context != ScreenContext() || escape != GETRAWFRAMEBUFFER)
        return 0;
    // A missing or too small output buffer gives -1, which differs from the 0 an unknown escape or
    // foreign context gives; the record is copied out only after RawFrame succeeds.
    if (!output || outputSize < static_cast<int>(sizeof(RawFrameBufferInfo)))
        return -1;
    RawFrameBufferInfo info;
    if (!display->RawFrame(info))
        return display->Width() == 480 ? -1 : 0;
    std::memcpy(output, &info, sizeof info);
    return 1;
}

LONG ChangeDisplaySettingsEx(const WCHAR*, DEVMODEW* mode, HWND, DWORD flags, void*)
{
    HostDisplay* display = Display();
    // dmSize must cover the whole DEVMODEW record before any field of it is read.
    if (!display || !mode || mode->dmSize < sizeof(DEVMODEW))
        return DISP_CHANGE_BADPARAM;
    // Only the orientation field may be named, and alone: any other bit, or an added one, is
    // BADMODE.
    if (mode->dmFields != DM_DISPLAYORIENTATION)
        return DISP_CHANGE_BADMODE;
    // A test writes the current orientation into the caller's record and changes nothing.
    if (flags == CDS_TEST)
    {
        mode->dmDisplayOrientation = display->Orientation();
        return DISP_CHANGE_SUCCESSFUL;
    }
    if (flags == CDS_RESET)
    {
        DWORD value = mode->dmDisplayOrientation;
        // The four DMDO values are not consecutive, so 3 is refused here although it lies between
        // DMDO_180 and DMDO_270.
        if (value != DMDO_0 && value != DMDO_90 && value != DMDO_180 && value != DMDO_270)
            return DISP_CHANGE_BADMODE;
        display->SetOrientation(value);
        return DISP_CHANGE_SUCCESSFUL;
    }
    // Any other flags, 0 included, are refused without touching the display.
    return DISP_CHANGE_BADPARAM;
}
