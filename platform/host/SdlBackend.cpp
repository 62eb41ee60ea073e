/*
 * Runs the host backend on SDL. Start checks the program path and options, starts SDL's video and
 * events when a desktop exists, picks a zoom that fits, opens the registry file and, if asked, the
 * audio device. Wait drains SDL events through Translate, which turns mouse, keyboard, text and
 * window events into the device's window messages posted with PostInput, and it also takes raise
 * requests from other starts. The first window that gets a renderer and an RGB565 texture becomes
 * shownIn, and ShowScreen copies each frame into it, turned when the device is held sideways.
 */
#include "platform/host/SdlBackend.h"

#include "platform/host/HostText.h"
#include "platform/host/InstanceLock.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// Caps each blocking wait at 100 ms, so raise requests, checked after the wait, are heard at least
// that often.
constexpr DWORD LongestWait = 100;
// Start refuses program paths of this many UTF-16 units or more.
constexpr std::size_t ModulePathLimit = 256;

int Clamp(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

// Sends the standard error stream to /dev/null while it lives: the sound libraries print their own
// lines (ALSA's search for a card, among others) straight to it.
class QuietErrors
{
public:
    // Flushes pending output to the real stream, keeps a copy of descriptor 2 in saved, and points
    // descriptor 2 at /dev/null. If either descriptor cannot be had, the standard error stream
    // stays where it was.
    QuietErrors()
    {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
    }
    // Flushes what was buffered while quiet into /dev/null, then puts the saved descriptor back.
    ~QuietErrors()
    {
        std::fflush(stderr);
        if (saved < 0)
            return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved = -1;
};

std::string ClassFileName(const std::u16string& className)
{
    std::string name;
    HostText::ToUtf8(className.c_str(), name);
    return name;
}
} // namespace

// The orientation is set at once, so Sideways() holds for every later window and frame.
SdlBackend::SdlBackend(const Options& options) : options(options)
{
    SetSideways(options.sideways);
}

SdlBackend::~SdlBackend()
{
    // The audio thread mixes into the wave output: it stops before anything goes.
    if (audioDevice != 0)
        SDL_CloseAudioDevice(audioDevice);
    audioDevice = 0;
    // started is set only after SDL_Init succeeds, so SDL_Quit pairs with it.
    if (started)
        SDL_Quit();
}

// noDisplay is set for the two no-desktop cases, which print nothing; every other failure prints
// one line first.
bool SdlBackend::Start()
{
    std::string path;
    std::u16string wide;
    if (!ModulePath(path) || !HostText::ToUtf16(path.data(), path.size(), wide))
    {
        std::fprintf(stderr, "%s: cannot tell where the program file is.\n", HostBackend::ProgramName());
        return false;
    }
    // Every UTF-16 unit must be at most 0xFF, which is Latin-1: a path with 'é' (0xE9) passes, one
    // with 'Ж' (0x416) is refused.
    bool narrow = true;
    for (char16_t c : wide)
        narrow = narrow && c <= 0xFF;
    if (wide.size() >= ModulePathLimit || !narrow)
    {
        std::fprintf(stderr,
                     "%s: the program's path %s is too long or holds characters beyond Latin-1; "
                     "move the program to a folder whose path is shorter than %zu characters and uses only "
                     "Latin-1 characters.\n",
                     HostBackend::ProgramName(), path.c_str(), ModulePathLimit);
        return false;
    }
    // A zoom of 0 asks for the largest zoom that fits the desktop, up to 16; a negative zoom is
    // refused.
    if (options.width < 1 || options.height < 1 || options.zoom < 0)
    {
        std::fprintf(stderr, "%s: bad screen size or zoom.\n", HostBackend::ProgramName());
        return false;
    }
    // No desktop to reach and no driver asked for: the same as a driver that shows nothing. SDL is
    // not even started then, so that its own complaints (a missing XDG_RUNTIME_DIR) do not come
    // before the program's one line.
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wayland || !*wayland) && !std::getenv("SDL_VIDEODRIVER"))
    {
        noDisplay = true;
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        std::fprintf(stderr, "%s: cannot start SDL: %s\n", HostBackend::ProgramName(), SDL_GetError());
        return false;
    }
    started = true;
    // SDL may fall back to a driver that shows nothing; that counts as no display unless
    // SDL_VIDEODRIVER named it.
    if (ShowsNothing())
    {
        noDisplay = true;
        return false;
    }
    // Wake pushes this event type to end a wait; SDL_RegisterEvents gives (Uint32)-1 when no types
    // are left, and Wake checks for that.
    wakeEvent = SDL_RegisterEvents(1);
    zoom = options.zoom;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0)
    {
        // Counts how many whole windows fit across and down. A 1920 x 1040 desktop and a 240 x 320
        // window fit 8 across and 3 down. Zoom 0 then becomes 3, and --zoom 5 is cut to 3 with a
        // message. A desktop smaller than one window still gives 1.
        int across = desktop.w / WindowWidth();
        int down = desktop.h / WindowHeight();
        int fits = Clamp(across < down ? across : down, 1, zoom > 0 ? zoom : 16);
        // A window taller than the desktop puts its title bar, and the close box, out of reach.
        if (zoom > fits)
            std::fprintf(stderr, "%s: --zoom %d does not fit the desktop's %d x %d; zooming %d instead.\n",
                         HostBackend::ProgramName(), zoom, desktop.w, desktop.h, fits);
        // A requested zoom that fits is kept, because Clamp caps fits at zoom itself.
        zoom = fits;
    }
    else if (zoom == 0)
        zoom = 1;
    // Without a path the registry member keeps its default store, which is in memory only and
    // never writes.
    std::string registryPath = RegistryFile::DefaultPath();
    if (registryPath.empty())
        std::fprintf(stderr, "%s: neither XDG_CONFIG_HOME nor HOME is set; preferences are not kept.\n",
                     HostBackend::ProgramName());
    else
        registry = RegistryFile(registryPath);
    // Text input makes SDL send SDL_TEXTINPUT events, which Translate turns into WM_CHAR.
    SDL_StartTextInput();
    if (options.audio)
        OpenAudio();
    return true;
}

// Compares the driver SDL picked. A driver named by SDL_VIDEODRIVER is accepted even if it is
// offscreen or dummy. Otherwise those two, or no driver at all, count as no display.
bool SdlBackend::ShowsNothing()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return true;
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    if (wanted && std::strcmp(wanted, driver) == 0)
        return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Sound is optional. Each failure prints one line and returns with the wave output's clock
// unchanged; only an open device switches the clock to the device.
void SdlBackend::OpenAudio()
{
    int initialised;
    {
        QuietErrors quiet;
        initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    if (initialised != 0)
    {
        std::fprintf(stderr, "%s: no sound (%s); sounds play silently.\n", HostBackend::ProgramName(),
                     SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    // Stereo signed 16-bit samples at the wave output's rate make 4 bytes per frame, so the
    // callback passes the length over 4: 4096 bytes are 1024 frames.
    wanted.freq = static_cast<int>(HostWaveOut::OutputRate);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.userdata = &WaveOut();
    wanted.callback = [](void* userdata, Uint8* stream, int length)
    {
        static_cast<HostWaveOut*>(userdata)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                                 static_cast<std::size_t>(length) / 4);
    };
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts our format to the device's.
    {
        QuietErrors quiet;
        audioDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    }
    if (audioDevice == 0)
    {
        std::fprintf(stderr, "%s: no sound (%s); sounds play silently.\n", HostBackend::ProgramName(),
                     SDL_GetError());
        return;
    }
    WaveOut().SetClock(HostWaveOut::Clock::Device);
    // Unpaused only after the clock is switched, so the first callback already runs against the
    // device clock.
    SDL_PauseAudioDevice(audioDevice, 0);
}

DWORD SdlBackend::Now()
{
    return HostBackend::MonotonicMilliseconds();
}

void SdlBackend::SleepFor(DWORD milliseconds)
{
    SDL_Delay(milliseconds);
}

// Before Start succeeds it only sleeps, and not at all for NoDeadline. Otherwise it takes raise
// requests and handles each pending event, returning at once if any came or the timeout is 0. Else
// it blocks for at most LongestWait, so a longer timeout returns early. It then drains what
// followed and checks raise requests again.
void SdlBackend::Wait(DWORD timeout)
{
    if (!started)
    {
        if (timeout != NoDeadline)
            SDL_Delay(timeout);
        return;
    }
    HearRaiseRequests();
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event))
    {
        Translate(event);
        any = true;
    }
    if (any || timeout == 0)
        return;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout < LongestWait ? timeout : LongestWait)))
    {
        Translate(event);
        while (SDL_PollEvent(&event))
            Translate(event);
    }
    HearRaiseRequests();
}

// The pushed event ends a blocked SDL_WaitEventTimeout; Translate passes it over in its default
// case.
void SdlBackend::Wake()
{
    if (!started || wakeEvent == static_cast<unsigned int>(-1))
        return;
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
}

// percent stays -1 when SDL cannot tell the charge.
BYTE SdlBackend::BatteryPercent()
{
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // A desktop without a battery counts as full.
    return static_cast<BYTE>(percent < 0 ? 100 : Clamp(percent, 0, 100));
}

// Before the base decides the claim, it locks a per-user folder named after the class. A lock
// failure is reported but the claim goes on.
HostBackend::Claim SdlBackend::ClaimInstance(const std::u16string& className)
{
    // Without a lock of the program's folder, one window of the class per user.
    if (!InstanceLocked())
    {
        const std::string name = "marchfeud-" + ClassFileName(className);
        const std::string folder = InstanceLock::UserFolder(name);
        LockInstance(folder, name, true);
        if (!LockFailure().empty())
            std::fprintf(stderr, "%s: cannot lock %s (%s); a second start will not be noticed.\n",
                         HostBackend::ProgramName(),
                         folder.empty() ? "a folder of the user's" : folder.c_str(), LockFailure().c_str());
    }
    return HostBackend::ClaimInstance(className);
}

// Requests are added to raiseRequests, and any that arrived bring the main window to the front.
void SdlBackend::HearRaiseRequests()
{
    int requests = TakeRaiseRequests();
    raiseRequests += requests;
    if (requests > 0 && MainWindow())
        SetForeground(MainWindow());
}

// Creates the window at zoom times the device size. A failed window fails the call, but a failed
// renderer or texture does not: the window then opens without drawing, and a later window may
// still get the display.
bool SdlBackend::OpenWindow(HostWindow& window)
{
    if (!started)
        return false;
    std::string title;
    HostText::ToUtf8(window.title.c_str(), title);
    // Held on its side, the device's window lies across the desktop's.
    const int across = Sideways() ? window.height : window.width;
    const int down = Sideways() ? window.width : window.height;
    SDL_Window* native =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, across * zoom,
                         down * zoom, window.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    if (!native)
    {
        std::fprintf(stderr, "%s: cannot open the window: %s\n", HostBackend::ProgramName(), SDL_GetError());
        return false;
    }
    window.native = native;
    // The display is shown in the first window.
    if (texture)
        return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // The accelerated renderer is tried first and the software one if that fails. The texture has
    // the unzoomed size, and SDL scales it to the window with nearest pixels because the scale
    // quality is 0.
    SDL_Renderer* drawer = SDL_CreateRenderer(native, -1, 0);
    if (!drawer)
        drawer = SDL_CreateRenderer(native, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* image =
        drawer ? SDL_CreateTexture(drawer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, across, down)
               : nullptr;
    if (!image)
        std::fprintf(stderr, "%s: cannot draw into the window: %s\n", HostBackend::ProgramName(),
                     SDL_GetError());
    if (drawer && !image)
        SDL_DestroyRenderer(drawer);
    if (image)
    {
        shownIn = &window;
        renderer = drawer;
        texture = image;
        // A white window until the program draws, as the device's window class paints it.
        SDL_SetRenderDrawColor(drawer, 255, 255, 255, 255);
        SDL_RenderClear(drawer);
        SDL_RenderPresent(drawer);
    }
    return true;
}

// Frames whose size after turning differs from the texture's are dropped.
void SdlBackend::ShowScreen(const std::uint16_t* pixels, int width, int height)
{
    if (!texture || !pixels)
        return;
    auto* image = static_cast<SDL_Texture*>(texture);
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(image, nullptr, nullptr, &textureWidth, &textureHeight);
    if (Sideways())
    {
        // turned is a member buffer, kept between frames.
        TurnImage(pixels, width, height, turned);
        pixels = turned.data();
        std::swap(width, height);
    }
    if (textureWidth != width || textureHeight != height)
        return;
    // The pitch is width times 2 bytes, as RGB565 takes two bytes a pixel.
    SDL_UpdateTexture(image, nullptr, pixels, width * 2);
    auto* drawer = static_cast<SDL_Renderer*>(renderer);
    SDL_RenderCopy(drawer, image, nullptr, nullptr);
    SDL_RenderPresent(drawer);
}

// Prints through the base first; once SDL runs, it also shows an error box over the main window,
// if there is one.
void SdlBackend::ShowMessage(const std::string& title, const std::string& text)
{
    HostBackend::ShowMessage(title, text);
    if (started)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(),
                                 MainWindow() ? static_cast<SDL_Window*>(MainWindow()->native) : nullptr);
}

// Drops the mouse capture without posting WM_LBUTTONUP. When this window shows the display, the
// renderer and texture are freed, so the next OpenWindow makes new ones.
void SdlBackend::CloseWindow(HostWindow& window)
{
    if (stylusDown)
        SDL_CaptureMouse(SDL_FALSE);
    stylusDown = false;
    if (shownIn == &window)
    {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
        SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer));
        texture = nullptr;
        renderer = nullptr;
        shownIn = nullptr;
    }
    SDL_DestroyWindow(static_cast<SDL_Window*>(window.native));
    window.native = nullptr;
}

// Unless the option asks for minimizing on deactivation, it returns false and leaves the window as
// it is.
bool SdlBackend::MinimizeWindow(HostWindow& window)
{
    if (!options.minimizeOnDeactivate)
        return false;
    SDL_MinimizeWindow(static_cast<SDL_Window*>(window.native));
    return true;
}

void SdlBackend::RaiseWindow(HostWindow& window)
{
    auto* native = static_cast<SDL_Window*>(window.native);
    SDL_RestoreWindow(native);
    SDL_RaiseWindow(native);
}

// Divides window pixels by zoom and clamps them into the device window, keeps that point for
// ReleaseStylus, and maps it to device coordinates. It packs y into the high 16 bits and x into
// the low. With zoom 2 and no turn, a click at (101, 41) becomes (50, 20) and lParam 0x00140032.
// wParam is 1, the button held, except for WM_LBUTTONUP.
void SdlBackend::PostStylus(UINT message, int x, int y)
{
    stylusX = Clamp(x / zoom, 0, WindowWidth() - 1);
    stylusY = Clamp(y / zoom, 0, WindowHeight() - 1);
    int deviceX = stylusX;
    int deviceY = stylusY;
    WindowToDevice(deviceX, deviceY);
    LPARAM point = static_cast<LPARAM>((static_cast<std::uint32_t>(deviceY) << 16) |
                                       static_cast<std::uint32_t>(deviceX));
    PostInput(message, message == WM_LBUTTONUP ? 0 : 1, point);
}

// Ends a press that SDL will not finish, at the last point. The point is multiplied back by zoom
// so that PostStylus divides it to the same point.
void SdlBackend::ReleaseStylus()
{
    if (!stylusDown)
        return;
    stylusDown = false;
    SDL_CaptureMouse(SDL_FALSE);
    PostStylus(WM_LBUTTONUP, stylusX * zoom, stylusY * zoom);
}

void SdlBackend::Translate(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        ReleaseStylus();
        PostInput(WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetActive(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ReleaseStylus();
            SetActive(false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // On exposure the display is shown again and every window is marked for redrawing.
            Display().Reshow();
            InvalidateAll();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // Only a window marked minimized is repainted on restore.
            if (MainWindow() && MainWindow()->minimized)
            {
                MainWindow()->minimized = false;
                InvalidateAll();
            }
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Only the left button acts as the stylus, and a second press while down is ignored. The
        // mouse is captured, so a drag that leaves the window still ends with a button up.
        if (event.button.button == SDL_BUTTON_LEFT && !stylusDown)
        {
            stylusDown = true;
            SDL_CaptureMouse(SDL_TRUE);
            PostStylus(WM_LBUTTONDOWN, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (stylusDown)
            PostStylus(WM_MOUSEMOVE, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && stylusDown)
        {
            stylusDown = false;
            SDL_CaptureMouse(SDL_FALSE);
            PostStylus(WM_LBUTTONUP, event.button.x, event.button.y);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        BYTE key = WindowKey(VirtualKey(event.key.keysym.sym));
        if (key == 0)
            break;
        // The lParam holds a repeat count of 1 and the scancode's low byte in bits 16 to 23. A key
        // up adds bits 30 and 31, and a repeated key down adds bit 30.
        LPARAM lParam = 1 | (static_cast<LPARAM>(event.key.keysym.scancode & 0xFF) << 16);
        if (event.type == SDL_KEYUP)
        {
            PostInput(WM_KEYUP, key, lParam | (LPARAM(3) << 30));
            break;
        }
        PostInput(WM_KEYDOWN, key, event.key.repeat ? lParam | (LPARAM(1) << 30) : lParam);
        // Text input gives no characters for these keys; the device does.
        if (key == 8 || key == 9 || key == 13 || key == 27)
            PostInput(WM_CHAR, key, lParam);
        break;
    }
    case SDL_TEXTINPUT:
    {
        std::u16string text;
        const char* utf8 = event.text.text;
        // Texts that do not convert are dropped, and only characters up to 0xFF are posted.
        if (HostText::ToUtf16(utf8, SDL_strlen(utf8), text))
            for (char16_t c : text)
                if (c <= 0xFF)
                    PostInput(WM_CHAR, c, 1);
        break;
    }
    default:
        break;
    }
}

// Maps SDL key codes to Windows virtual-key codes. Letters and digits go to capital ASCII and
// digits, F1 to F24 run from 0x70, keypad digits to 0x60 to 0x69, and the rest go through the
// switch. Keys without a code give 0, and Translate drops them.
BYTE SdlBackend::VirtualKey(int sdlKey)
{
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return static_cast<BYTE>('A' + (sdlKey - SDLK_a));
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return static_cast<BYTE>('0' + (sdlKey - SDLK_0));
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return static_cast<BYTE>(0x70 + (sdlKey - SDLK_F1));
    if (sdlKey >= SDLK_F13 && sdlKey <= SDLK_F24)
        return static_cast<BYTE>(0x7C + (sdlKey - SDLK_F13));
    // SDL's keypad 0 does not come before keypad 1, so it is mapped in the switch below.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return static_cast<BYTE>(0x61 + (sdlKey - SDLK_KP_1));
    switch (sdlKey)
    {
    case SDLK_BACKSPACE:
        return 0x08;
    case SDLK_TAB:
        return 0x09;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 0x0D;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 0x10;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 0x11;
    case SDLK_LALT:
    case SDLK_RALT:
        return 0x12;
    case SDLK_PAUSE:
        return 0x13;
    case SDLK_CAPSLOCK:
        return 0x14;
    case SDLK_ESCAPE:
        return 0x1B;
    case SDLK_SPACE:
        return 0x20;
    case SDLK_PAGEUP:
        return 0x21;
    case SDLK_PAGEDOWN:
        return 0x22;
    case SDLK_END:
        return 0x23;
    case SDLK_HOME:
        return 0x24;
    case SDLK_LEFT:
        return 0x25;
    case SDLK_UP:
        return 0x26;
    case SDLK_RIGHT:
        return 0x27;
    case SDLK_DOWN:
        return 0x28;
    case SDLK_INSERT:
        return 0x2D;
    case SDLK_DELETE:
        return 0x2E;
    case SDLK_KP_0:
        return 0x60;
    case SDLK_KP_MULTIPLY:
        return 0x6A;
    case SDLK_KP_PLUS:
        return 0x6B;
    case SDLK_KP_MINUS:
        return 0x6D;
    case SDLK_KP_PERIOD:
        return 0x6E;
    case SDLK_KP_DIVIDE:
        return 0x6F;
    case SDLK_SEMICOLON:
        return 0xBA;
    case SDLK_EQUALS:
        return 0xBB;
    case SDLK_COMMA:
        return 0xBC;
    case SDLK_MINUS:
        return 0xBD;
    case SDLK_PERIOD:
        return 0xBE;
    case SDLK_SLASH:
        return 0xBF;
    case SDLK_BACKQUOTE:
        return 0xC0;
    case SDLK_LEFTBRACKET:
        return 0xDB;
    case SDLK_BACKSLASH:
        return 0xDC;
    case SDLK_RIGHTBRACKET:
        return 0xDD;
    case SDLK_QUOTE:
        return 0xDE;
    default:
        return 0;
    }
}
