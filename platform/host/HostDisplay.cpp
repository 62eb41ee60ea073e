/*
 * Keeps the image on screen as an RGB565 vector sized from the backend, and fills it from two
 * buffers: the GAPI buffer handed out by BeginDraw and shown at EndDraw, and the raw buffer handed
 * out by RawFrame and shown later by the pump through DueIn and Run. Open measures the screen
 * before any GAPI buffer is handed out. Portrait memory is copied straight across, landscape
 * memory goes through ShowLandscape, and half-size GAPI memory is doubled each way. Each present
 * ends in Show, which counts it and hands the screen to the backend; the picture methods flush
 * pending raw drawing before they read the screen.
 */
#include "platform/host/HostDisplay.h"

#include "platform/host/HostBackend.h"
#include "platform/host/ScreenPng.h"
#include "platform/host/ScriptResolver.h"

#include <algorithm>

HostDisplay::HostDisplay(HostBackend& backend) : backend(backend) {}

void HostDisplay::Measure()
{
    // Negative sizes from the backend become 0, so the buffer sizes below never go negative.
    int newWidth = backend.ScreenWidth() > 0 ? backend.ScreenWidth() : 0;
    int newHeight = backend.ScreenHeight() > 0 ? backend.ScreenHeight() : 0;
    // An unchanged size keeps the buffers and their pixels; any change zeroes screen and gapi and
    // drops raw.
    if (newWidth == width && newHeight == height && !screen.empty())
        return;
    width = newWidth;
    height = newHeight;
    screen.assign(static_cast<std::size_t>(width) * height, 0);
    gapi.assign(static_cast<std::size_t>(GapiWidth()) * GapiHeight(), 0);
    // raw is sized later by RawFrame; while it is empty, PresentRaw shows the screen as it stands.
    raw.clear();
}

bool HostDisplay::Open(HWND window)
{
    // A second Open fails without measuring again.
    if (open || !backend.IsWindow(window))
        return false;
    Measure();
    open = true;
    suspended = false;
    drawing = false;
    return true;
}

bool HostDisplay::Close()
{
    if (!open)
        return false;
    // Raw drawing not yet shown is shown before the display closes.
    Flush();
    open = false;
    drawing = false;
    return true;
}

GXDisplayProperties HostDisplay::Properties() const
{
    const int screenWidth = open ? width : backend.ScreenWidth();
    const int screenHeight = open ? height : backend.ScreenHeight();
    // Before Open the backend's size is used. On a 480 by 640 screen GAPI sees 240 by 320, with a
    // portrait cbyPitch of 480 bytes.
    const int half = screenWidth == 480 ? 1 : 0;
    const int gapiWidth = screenWidth >> half;
    const int gapiHeight = screenHeight >> half;
    GXDisplayProperties properties{
        static_cast<DWORD>(gapiWidth), static_cast<DWORD>(gapiHeight), 2, gapiWidth * 2, 16,
        kfDirect | kfDirect565};
    if (layout != Layout::Portrait)
    {
        properties.ffFormat |= kfLandscape;
        // For 240 by 320 landscape, cbxPitch is 640 bytes, and reversed landscape steps back down
        // a memory row with cbyPitch -2.
        properties.cbxPitch = gapiHeight * 2;
        properties.cbyPitch = layout == Layout::LandscapeReversed ? -2 : 2;
    }
    return properties;
}

void* HostDisplay::BeginDraw()
{
    std::vector<std::uint16_t>& buffer = GapiBuffer();
    if (!open || suspended || failBeginDraw || buffer.empty())
        return nullptr;
    drawing = true;
    std::uint16_t* start = buffer.data();
    // GapiHeight counts 16-bit pixels, so the pointer moves GapiHeight x 2 bytes.
    return layout == Layout::LandscapeReversed ? start + GapiHeight() : start;
}

bool HostDisplay::EndDraw()
{
    // EndDraw without a granted BeginDraw fails and shows nothing.
    if (!drawing)
        return false;
    drawing = false;
    PresentGapi();
    return true;
}

bool HostDisplay::Suspend()
{
    if (!open)
        return false;
    suspended = true;
    return true;
}

bool HostDisplay::Resume()
{
    if (!open)
        return false;
    suspended = false;
    return true;
}

void HostDisplay::SetRawStrides(int x, int y)
{
    rawStrideX = x;
    rawStrideY = y;
}

bool HostDisplay::RawFrame(RawFrameBufferInfo& info)
{
    // Measuring here picks up a change of screen size, which also drops the old raw buffer.
    Measure();
    if (!HalfSize() || failRawFrame)
        return false;
    if (raw.empty())
        raw.assign(static_cast<std::size_t>(width) * height, 0);
    info.wFormat = FORMAT_565;
    info.wBPP = 16;
    // The pointer is the screen's pixel (0, 0); in landscape memory it lies at the end of the
    // first memory row, and a step down the screen is a step back.
    const bool landscape = layout != Layout::Portrait;
    info.pFramePointer = landscape ? raw.data() + (height - 1) : raw.data();
    // A nonzero test stride changes only the reported value, not the memory. For 480 by 640,
    // landscape reports 1280 and -2, and portrait reports 2 and 960.
    info.cxStride = rawStrideX ? rawStrideX : landscape ? height * 2 : 2;
    info.cyStride = rawStrideY ? rawStrideY : landscape ? -2 : width * 2;
    info.cxPixels = width;
    info.cyPixels = height;
    // Raw drawing has no end call, so handing out the buffer marks it pending for the pump.
    rawPending = true;
    return true;
}

DWORD HostDisplay::DueIn(DWORD now)
{
    if (!rawPending)
        return NoDeadline;
    // Unsigned subtraction stays right across a wrap of the clock. The first raw frame is due at
    // once; after that, a frame shown at 100 and asked about at 110 is due in 6.
    DWORD since = now - lastRawPresent;
    if (!rawShownOnce || since >= RawPresentInterval)
        return 0;
    return RawPresentInterval - since;
}

void HostDisplay::Run(DWORD now)
{
    if (!rawPending)
        return;
    // PresentRaw clears rawPending, so only another RawFrame call schedules another present.
    PresentRaw();
    rawShownOnce = true;
    lastRawPresent = now;
}

void HostDisplay::PresentGapi()
{
    const int gapiWidth = GapiWidth();
    const int gapiHeight = GapiHeight();
    const bool half = HalfSize();
    if (GapiIsScreen())
    {
        Show();
        return;
    }
    // Each GAPI row makes one screen row, or two at half size (where a screen of odd height keeps
    // its last row black, beyond the doubled buffer).
    const int scale = half ? 2 : 1;
    // At height 641 and half size, the 320 GAPI rows make 640 screen rows, and row 640 is cleared
    // to black.
    std::fill(screen.begin() + static_cast<std::ptrdiff_t>(scale) * gapiHeight * width, screen.end(), 0);
    std::uint16_t* out = screen.data();
    if (layout == Layout::Portrait)
    {
        for (int gy = 0; gy < gapiHeight; ++gy, out += static_cast<std::size_t>(scale) * width)
        {
            const std::uint16_t* row = gapi.data() + static_cast<std::size_t>(gy) * gapiWidth;
            for (int gx = 0; gx < gapiWidth; ++gx)
                out[2 * gx] = out[2 * gx + 1] = row[gx];
            std::copy(out, out + width, out + width);
        }
        Show();
        return;
    }
    ShowLandscape(gapi, gapiWidth, gapiHeight, half);
    Show();
}

void HostDisplay::ShowLandscape(const std::vector<std::uint16_t>& memory, int memoryWidth, int memoryHeight,
                                bool half)
{
    const int scale = half ? 2 : 1;
    // Landscape memory: a screen row is a column of it, read from its far end. Taken a band of
    // rows at a time, so that each column's part is read in one run.
    constexpr int Band = 16;
    // Screen pixel (x, y) is memory[x x memoryHeight + memoryHeight - 1 - y]. With memoryHeight
    // 640, (2, 0) is at 1919 and (2, 1) at 1918, so column[-k] walks down the screen.
    for (int my = 0; my < memoryHeight; my += Band)
    {
        const int rows = std::min(Band, memoryHeight - my);
        std::uint16_t* band = screen.data() + static_cast<std::size_t>(my) * scale * width;
        for (int mx = 0; mx < memoryWidth; ++mx)
        {
            const std::uint16_t* column =
                memory.data() + static_cast<std::size_t>(mx) * memoryHeight + (memoryHeight - 1 - my);
            std::uint16_t* to = band + mx * scale;
            for (int k = 0; k < rows; ++k, to += static_cast<std::size_t>(scale) * width)
            {
                to[0] = column[-k];
                if (half)
                    to[1] = column[-k];
            }
        }
        // Once a band is filled, each of its rows is copied to the row below it.
        if (half)
            for (int k = 0; k < rows; ++k)
            {
                std::uint16_t* row = band + static_cast<std::size_t>(2 * k) * width;
                std::copy(row, row + width, row + width);
            }
    }
}

void HostDisplay::PresentRaw()
{
    rawPending = false;
    // Without a raw buffer of the screen's size, the screen is shown as it stands.
    if (raw.size() == screen.size())
    {
        if (layout == Layout::Portrait)
            screen = raw;
        else
            ShowLandscape(raw, width, height, false);
    }
    Show();
}

void HostDisplay::Show()
{
    // presents counts each Show; Reshow repaints without counting.
    ++presents;
    backend.ShowScreen(screen.data(), width, height);
}

void HostDisplay::Reshow()
{
    if (!screen.empty())
        backend.ShowScreen(screen.data(), width, height);
}

void HostDisplay::Flush()
{
    if (rawPending)
        PresentRaw();
}

std::uint16_t HostDisplay::ScreenPixel(int x, int y) const
{
    // Reads outside the screen give 0.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    return screen[static_cast<std::size_t>(y) * width + x];
}

HostDisplay::Picture HostDisplay::Capture()
{
    Picture picture;
    ScriptResolver* resolver = ScriptResolver::Current();
    // A resolver's picture wins; with no resolver, or one that gives nothing, the shown image is
    // used.
    if (resolver && resolver->Capture(picture.pixels, picture.width, picture.height))
        return picture;
    return ShownImage();
}

HostDisplay::Picture HostDisplay::ShownImage()
{
    Picture picture;
    Flush();
    // Before any measure, the screen is sized and zeroed so that the picture has the screen's
    // size.
    if (screen.empty())
        Measure();
    // The picture the window shows: a device held on its side is seen turned.
    if (backend.Sideways())
    {
        backend.TurnImage(screen.data(), width, height, picture.pixels);
        // Turning swaps the sides: a 480 by 640 screen gives a 640 by 480 picture.
        picture.width = height;
        picture.height = width;
        return picture;
    }
    picture.pixels = screen;
    picture.width = width;
    picture.height = height;
    return picture;
}

bool HostDisplay::WriteScreenshot(const std::string& path)
{
    const Picture picture = Capture();
    return ScreenPng::Write(path, picture.pixels, picture.width, picture.height);
}

void HostDisplay::NoteClose()
{
    // Only the first close is pictured, and only when an end picture was asked for.
    if (!keepEndPicture || endPictureKept)
        return;
    endPicture = ShownImage();
    endPictureKept = true;
}

bool HostDisplay::WriteEndScreenshot(const std::string& path)
{
    // Without a picture taken at close, the image shown now is written.
    if (!endPictureKept)
        endPicture = ShownImage();
    return ScreenPng::Write(path, endPicture.pixels, endPicture.width, endPicture.height);
}
