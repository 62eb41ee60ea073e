#pragma once

// The desktop backend: the device's screen as an SDL window, the real clock, the registry file in the
// user's configuration folder and one instance per program folder (as the programs lock it,
// BackendStart) or else per user and window class (InstanceLock).
//
// The window is the screen's size times a whole zoom (by default the largest that fits the desktop),
// turned with a device held on its side (HostBackend::Sideways).
// Input becomes the device's messages: the left mouse button is the stylus (a move counts only while
// it is held, clamped to the screen, and every press is released, also when the focus goes); keys
// give virtual-key codes (bit 30 of lParam on repeats) and WM_CHAR for characters up to 255 and for
// Backspace, Tab, Return and Escape; the focus gives WM_ACTIVATE; closing the window, SIGINT and
// SIGTERM give WM_CLOSE. When the program minimises its window on losing the focus, the desktop window
// stays as it is unless minimizeOnDeactivate asks for the device's behaviour.
//
// The display's image is drawn into the window, each pixel a square of the zoom. Sound goes to the
// desktop's audio device, whose thread mixes every wave device (HostWaveOut::Mix); without one the
// wave output plays silently by the real clock.

#include "platform/host/HostBackend.h"
#include "platform/host/HostScreenSize.h"
#include "platform/host/RegistryFile.h"

#include <vector>

union SDL_Event;

class SdlBackend : public HostBackend
{
public:
    struct Options
    {
        int width = HostScreenSize::DefaultWidth;
        int height = HostScreenSize::DefaultHeight;
        // 0: the largest whole zoom that fits the desktop.
        int zoom = 0;
        bool minimizeOnDeactivate = false;
        // False: no audio device is opened, sound plays silently by the clock.
        bool audio = true;
        // The device is held on its side (HostBackend::Sideways); width and height are its own.
        bool sideways = false;
    };

    explicit SdlBackend(const Options& options);
    ~SdlBackend() override;

    // Starts SDL, reads the registry and checks that the program's path can be told to the program;
    // false, with a message on the standard error stream, when the program cannot run. Without a
    // display to show windows on it is false with no message and NoDisplay true: the caller names
    // its own way to run without one. A zoom too large for the desktop is lowered to the largest
    // that fits, with a notice. The sound libraries' own complaints (no sound card) are kept off
    // the terminal; the backend says in one line that sound plays silently.
    bool Start();
    bool NoDisplay() const { return noDisplay; }
    // True when SDL shows its windows nowhere: without a display it falls back to a driver that
    // draws into memory, which counts only when SDL_VIDEODRIVER asks for it.
    static bool ShowsNothing();

    DWORD Now() override;
    void SleepFor(DWORD milliseconds) override;
    void Wait(DWORD timeout) override;
    void Wake() override;
    int ScreenWidth() const override { return options.width; }
    int ScreenHeight() const override { return options.height; }
    void ShowScreen(const std::uint16_t* pixels, int width, int height) override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    BYTE BatteryPercent() override;
    RegistryFile* Registry() override { return &registry; }
    Claim ClaimInstance(const std::u16string& className) override;
    bool OpenWindow(HostWindow& window) override;
    void CloseWindow(HostWindow& window) override;
    bool MinimizeWindow(HostWindow& window) override;
    void RaiseWindow(HostWindow& window) override;

    int Zoom() const { return zoom; }
    // True when sound goes to an audio device of the desktop.
    bool HasAudio() const { return audioDevice != 0; }
    // Requests of other starts to bring the window forward, so far.
    int RaiseRequests() const { return raiseRequests; }

    // The virtual-key code of an SDL key, 0 for keys the device does not have.
    static BYTE VirtualKey(int sdlKey);

private:
    void Translate(const SDL_Event& event);
    void PostStylus(UINT message, int x, int y);
    void ReleaseStylus();
    // Takes the raise requests of later starts and brings the window forward for them.
    void HearRaiseRequests();
    void OpenAudio();

    Options options;
    bool started = false;
    bool noDisplay = false;
    int zoom = 1;
    unsigned int wakeEvent = 0;
    RegistryFile registry;
    bool stylusDown = false;
    int stylusX = 0;
    int stylusY = 0;
    int raiseRequests = 0;
    std::uint32_t audioDevice = 0;
    // The window that shows the display, with its renderer and the texture of the image.
    HostWindow* shownIn = nullptr;
    void* renderer = nullptr;
    void* texture = nullptr;
    // The turned image of a device held on its side.
    std::vector<std::uint16_t> turned;
};
