#pragma once

// The display of the host stand-in: GAPI's frame buffer, the display driver's raw frame buffer on
// screens 480 pixels wide, and the display orientation, shown through the backend (ShowScreen).
//
// GAPI. The buffer is the screen's size, or half of it each way on a 480-wide screen (where the
// device's GAPI gives the old quarter-size screen; it is shown doubled). Its memory layout is a
// setting: portrait (rows of the GAPI width, cbxPitch 2, cbyPitch width x 2), landscape (kfLandscape,
// rows of the GAPI height, cbxPitch height x 2, cbyPitch 2) or landscape reversed (the same memory
// with cbyPitch -2, and GXBeginDraw returning the start plus height x 2 bytes, so that a frame offset
// of minus the height lands on the start). Landscape memory holds the pixel (x, y) of the screen at
// x x height + (height - 1 - y), which is how the screen canvas lays out a landscape frame buffer.
// GXEndDraw shows the buffer. GXBeginDraw gives nothing while the display is closed or suspended.
// A portrait buffer of the screen's size is the image itself, as the device's frame buffer is:
// GXEndDraw shows it without copying it.
//
// Raw. On a 480-wide screen the escape GETRAWFRAMEBUFFER gives a full-size buffer in the same
// layout as GAPI's: portrait {FORMAT_565, 16, pointer, 2, width x 2, width, height}, or landscape
// (either landscape setting) {FORMAT_565, 16, pointer, height x 2, -2, width, height}, where the
// pointer, the screen's pixel (0, 0), is the last pixel of the first memory row; elsewhere the
// escape is not there.
// Raw drawing has no end, so the pump shows the raw buffer after it was handed out, at most every
// RawPresentInterval milliseconds.
//
// Orientation. ChangeDisplaySettingsEx reads the host's display orientation (CDS_TEST) and sets it
// (CDS_RESET); a rotated start (DMDO_90) stands for a device that some other program left turned.
// The window itself never turns.
//
// The image on screen is what was shown last, whichever buffer it came from (with any raw drawing
// not yet shown shown first).

#include "platform/host/HostService.h"
#include "platform/host/WinDisplay.h"

#include <cstdint>
#include <string>
#include <vector>

class HostBackend;

class HostDisplay : public HostService
{
public:
    static constexpr DWORD RawPresentInterval = 16;

    enum class Layout
    {
        Portrait,
        Landscape,
        LandscapeReversed
    };

    explicit HostDisplay(HostBackend& backend);

    // Settings, made before the display opens.
    void SetLayout(Layout value) { layout = value; }
    Layout GetLayout() const { return layout; }
    void SetOrientation(DWORD value) { orientation = value; }
    DWORD Orientation() const { return orientation; }

    // GAPI.
    bool Open(HWND window);
    bool Close();
    GXDisplayProperties Properties() const;
    void* BeginDraw();
    bool EndDraw();
    bool Suspend();
    bool Resume();
    bool IsOpen() const { return open; }
    bool IsSuspended() const { return suspended; }

    // The raw frame buffer; false where the screen has none (or a test refuses it).
    bool RawFrame(RawFrameBufferInfo& info);

    DWORD DueIn(DWORD now) override;
    void Run(DWORD now) override;

    // The image on screen: the screen's size, RGB565, rows of the screen's width.
    int Width() const { return width; }
    int Height() const { return height; }
    std::uint16_t ScreenPixel(int x, int y) const;
    const std::vector<std::uint16_t>& Screen() const { return screen; }
    int Presents() const { return presents; }
    // Shows the image again (the window was uncovered).
    void Reshow();
    // Shows raw drawing not yet shown.
    void Flush();
    // A PNG picture of the screen (ScreenPng): the screen as the program draws it when the
    // installed ScriptResolver gives it, else the image on screen as the window shows it (turned
    // for a device held on its side). False when the file cannot be written.
    bool WriteScreenshot(const std::string& path);

    // The picture of the run's end (--screenshot): the image on screen as the window shows it. The
    // run ends when the program is asked to close (the backend tells NoteClose as the program takes
    // the first WM_CLOSE or WM_QUIT): the picture is taken then, since the program's close tears
    // the game down and may draw that. A run that the program ends of itself is pictured when its
    // end is written.
    void KeepEndPicture(bool keep) { keepEndPicture = keep; }
    void NoteClose();
    bool WriteEndScreenshot(const std::string& path);

    // Knobs of the tests: GXBeginDraw fails; the raw escape fails; the raw record reports other
    // strides (0 for the true ones).
    void FailBeginDraw(bool fail) { failBeginDraw = fail; }
    void FailRawFrame(bool fail) { failRawFrame = fail; }
    void SetRawStrides(int x, int y);

private:
    struct Picture
    {
        std::vector<std::uint16_t> pixels;
        int width = 0;
        int height = 0;
    };

    // The picture WriteScreenshot writes; the image on screen as the window shows it (turned for a
    // device held on its side).
    Picture Capture();
    Picture ShownImage();
    // Takes the screen's size from the backend; the buffers follow it.
    void Measure();
    bool HalfSize() const { return width == 480; }
    int GapiWidth() const { return HalfSize() ? width / 2 : width; }
    int GapiHeight() const { return HalfSize() ? height / 2 : height; }
    // The GAPI buffer is the image (see above).
    bool GapiIsScreen() const { return layout == Layout::Portrait && !HalfSize(); }
    std::vector<std::uint16_t>& GapiBuffer() { return GapiIsScreen() ? screen : gapi; }
    void PresentGapi();
    // Fills the image from landscape memory of the screen's size, or of half of it each way
    // (`half`, each pixel shown doubled).
    void ShowLandscape(const std::vector<std::uint16_t>& memory, int memoryWidth, int memoryHeight,
                       bool half);
    void PresentRaw();
    void Show();

    HostBackend& backend;
    Layout layout = Layout::Portrait;
    DWORD orientation = DMDO_0;
    bool open = false;
    bool suspended = false;
    bool drawing = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> gapi;
    std::vector<std::uint16_t> raw;
    std::vector<std::uint16_t> screen;
    bool rawPending = false;
    bool rawShownOnce = false;
    DWORD lastRawPresent = 0;
    int presents = 0;
    bool failBeginDraw = false;
    bool failRawFrame = false;
    int rawStrideX = 0;
    int rawStrideY = 0;
    bool keepEndPicture = false;
    bool endPictureKept = false;
    Picture endPicture;
};
