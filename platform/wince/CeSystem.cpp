/*
 * Carries the framework's System over a Windows CE window. The constructor makes the window, its
 * timer and the platform singletons. The static window procedure sends each message to the current
 * instance's HandleMessage, which turns it into at most one pending event. WaitEvent pumps
 * messages until one is pending and hands it out. Delay sleeps in steps, running only paints and
 * sound-buffer returns. Static helpers convert 8-bit texts to and from UTF-16, change case and
 * read integers.
 */
#include "platform/wince/CeSystem.h"

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "media/canvas/ScreenCanvas.h"
#include "platform/wince/CeBlockRegistry.h"
#include "platform/wince/CeFileSystem.h"
#include "platform/wince/CeGraphics.h"
#include "platform/wince/CeRegistry.h"
#include "platform/wince/CeSound.h"
#include "platform/wince/CeSoundChannel.h"
#include "platform/wince/WinApi.h"
#include "ui/events/CharEvent.h"
#include "ui/events/CloseEvent.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/events/KeyUpEvent.h"
#include "ui/events/PaintEvent.h"
#include "ui/events/StylusDownEvent.h"
#include "ui/events/StylusMoveEvent.h"
#include "ui/events/StylusUpEvent.h"
#include "ui/events/TickEvent.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
constexpr UINT_PTR TimerId = 1;
// The timer fires every 10 ms; TickStep gives each TickEvent the same nominal step beside the
// measured time.
constexpr UINT TimerPeriod = 10;
constexpr u32 TickStep = 10;
// Length, in WCHARs, of the buffer for the module's path.
constexpr DWORD ModulePathLimit = 256;
// A message the device's shell sends the window; taken and ignored.
constexpr UINT ShellMessage = 0x3FF;
} // namespace

// A second start or a failed window returns before any singleton is made, so the destructor finds
// null pointers and deletes nothing.
CeSystem::CeSystem(const WCHAR* title, HINSTANCE instance) : title(title), instance(instance)
{
    if (!CreateMainWindow())
        return;
    // Taken before the timer starts, so the first tick measures from here.
    lastTick = Ticks();
    SetTimer(window, TimerId, TimerPeriod, nullptr);
    blockRegistry = new CeBlockRegistry;
    sound = new CeSound;
    settings = new CeRegistry(title);
    graphics = new CeGraphics;
}

// An event never handed out still belongs to this object; pendingPaint only aliases pending, so it
// is cleared but not deleted twice.
CeSystem::~CeSystem()
{
    delete pending;
    pending = nullptr;
    pendingPaint = nullptr;
    delete graphics;
    delete sound;
    delete settings;
    delete blockRegistry;
    if (window)
    {
        KillTimer(window, TimerId);
        DestroyWindow(window);
    }
}

bool CeSystem::CreateMainWindow()
{
    if (!title || !*title)
        return false;
    HWND other = FindWindowW(title, nullptr);
    if (other)
    {
        // The lowest bit brings the other program's owned windows forward with it.
        SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(other) | 1));
        return false;
    }
    // The class name is the title, which is how FindWindowW above finds a running copy; the stock
    // white brush paints the background.
    WNDCLASSW windowClass{CS_HREDRAW | CS_VREDRAW,
                          WindowProc,
                          0,
                          0,
                          instance,
                          nullptr,
                          nullptr,
                          reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                          nullptr,
                          title};
    RegisterClassW(&windowClass);
    // The window covers the whole screen from the origin.
    window = CreateWindowExW(0, title, title, WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                             GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
    if (!window)
        return false;
    ShowWindow(window, SW_SHOW);
    return true;
}

LRESULT CeSystem::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A static procedure has no object, so it goes through Current; with none, every message takes
    // the default path.
    CeSystem* system = Current();
    if (system && system->HandleMessage(message, wParam, lParam))
        return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

SystemEvent* CeSystem::WaitEvent()
{
    // Without a window no message will ever make an event.
    if (!window)
        return nullptr;
    MSG message;
    // GetMessageW blocks, so this loop returns only once HandleMessage has set an event.
    while (!pending)
    {
        GetMessageW(&message, nullptr, 0, 0);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The caller owns the event from here on.
    SystemEvent* event = pending;
    pending = nullptr;
    pendingPaint = nullptr;
    return event;
}

// Called only after HandleMessage has checked that nothing waits, so no event is overwritten. The
// new event is never a paint, so pendingPaint is cleared.
void CeSystem::SetPending(SystemEvent* event)
{
    pending = event;
    pendingPaint = nullptr;
}

bool CeSystem::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A paint is turned into an event only while this window is in front; otherwise the default
    // procedure gets it.
    if (message == WM_PAINT && window && GetForegroundWindow() == window)
    {
        RECT update;
        if (!GetUpdateRect(window, &update, FALSE))
            return true;
        // RECT keeps right and bottom, while Rect takes width and height: (10,20)-(50,60) becomes
        // 10,20 with size 40×40, before it is mapped onto the screen's surface.
        Rect rect = ScreenRect(Rect(static_cast<i16>(update.left), static_cast<i16>(update.top),
                                    static_cast<i16>(update.right - update.left),
                                    static_cast<i16>(update.bottom - update.top)));
        if (pendingPaint)
        {
            // A paint still waiting, for example one taken during Delay, grows to cover both
            // regions, so one PaintEvent serves them.
            pendingPaint->Widen(rect);
        }
        else if (pending)
        {
            // Another event waits: the update region stays, so the paint comes again after it.
            return true;
        }
        else
        {
            pendingPaint = new (std::nothrow) PaintEvent(rect);
            pending = pendingPaint;
        }
        // Validating after the region is recorded keeps WM_PAINT from coming again for it.
        ValidateRect(window, &update);
    }
    // Sound buffers return even while an event waits, so playback does not wait for the main loop.
    if (message == MM_WOM_DONE)
    {
        WaveDone(lParam);
        return true;
    }
    // While an event waits, every other message goes to the default procedure; that keeps to one
    // pending event.
    if (pending)
        return false;
    switch (message)
    {
    case WM_ACTIVATE:
        // The low word holds the activation state.
        if ((wParam & 0xFFFF) != WA_INACTIVE)
        {
            ResumeScreen();
            // The whole window is invalidated after resuming, so the next paint redraws
            // everything.
            InvalidateRect(window, nullptr, FALSE);
        }
        else
        {
            SuspendScreen();
            ShowWindow(window, SW_MINIMIZE);
        }
        return true;
    case WM_CLOSE:
    case WM_QUIT:
        SetPending(new (std::nothrow) CloseEvent);
        return true;
    case WM_KEYDOWN:
        // A key held down repeats its key-down message with the previous-state bit set.
        if (lParam & (LPARAM(1) << 30))
            return false;
        SetPending(new (std::nothrow) KeyDownEvent(MapKey(static_cast<u32>(wParam))));
        return true;
    case WM_KEYUP:
        SetPending(new (std::nothrow) KeyUpEvent(MapKey(static_cast<u32>(wParam))));
        return true;
    case WM_CHAR:
        // Only the low byte of the character is kept.
        SetPending(new (std::nothrow) CharEvent(static_cast<i8>(wParam & 0xFF)));
        return true;
    case WM_TIMER:
    {
        u32 now = Ticks();
        // Unsigned subtraction stays right across GetTickCount's wrap: a lastTick of 0xFFFFFFF8
        // and a now of 2 give 10.
        SetPending(new (std::nothrow) TickEvent(now - lastTick, TickStep));
        lastTick = now;
        return true;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    {
        // x is the low 16 bits and y the high 16. The i16 cast keeps points left of or above the
        // window negative, so 0xFFFF gives -1.
        Point point =
            ScreenPoint(Point(static_cast<i16>(lParam & 0xFFFF), static_cast<i16>((lParam >> 16) & 0xFFFF)));
        if (message == WM_MOUSEMOVE)
            SetPending(new (std::nothrow) StylusMoveEvent(point));
        else if (message == WM_LBUTTONDOWN)
            SetPending(new (std::nothrow) StylusDownEvent(point));
        else
            SetPending(new (std::nothrow) StylusUpEvent(point));
        return true;
    }
    case ShellMessage:
        return true;
    default:
        return false;
    }
}

void CeSystem::Delay(u32 milliseconds)
{
    UINT closeMessage = 0;
    while (milliseconds > 0)
    {
        // Ten-millisecond steps round the delay up: 25 gives steps of 25, 15 and 5, three sleeps
        // in all, 30 ms.
        Sleep(10);
        milliseconds = milliseconds < 10 ? 0 : milliseconds - 10;
        MSG message;
        // Each step removes at most one message.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            continue;
        // A dispatched paint becomes the pending event through HandleMessage, and the next
        // WaitEvent hands it out first.
        if (message.message == WM_PAINT || message.message == MM_WOM_DONE)
            DispatchMessageW(&message);
        else if (message.hwnd == window && (message.message == WM_CLOSE || message.message == WM_QUIT))
            closeMessage = message.message;
    }
    // Yields the rest of the time slice.
    Sleep(0);
    // Input taken during the delay is lost, but a request to close must not be.
    if (closeMessage && window)
        PostMessageW(window, closeMessage, 0, 0);
}

void CeSystem::Minimize()
{
    // The screen is suspended even when there is no window.
    SuspendScreen();
    if (window)
        ShowWindow(window, SW_MINIMIZE);
}

u32 CeSystem::Ticks()
{
    return GetTickCount();
}

u32 CeSystem::TicksPerSecond()
{
    return 1000;
}

u8 CeSystem::BatteryPercent()
{
    SYSTEM_POWER_STATUS_EX2 status{};
    GetSystemPowerStatusEx2(&status, sizeof status, FALSE);
    return status.BatteryLifePercent;
}

void CeSystem::ResetIdle()
{
    // Feeds in a silent F24 key-up as input.
    keybd_event(VK_F24, 0, KEYEVENTF_KEYUP | KEYEVENTF_SILENT, 0);
}

void CeSystem::FormatDecimal(i32 value, char* buffer)
{
    // The buffer must hold 24 bytes; the longest value, "-2147483648", needs 12.
    std::snprintf(buffer, 24, "%ld", static_cast<long>(value));
}

void CeSystem::FormatHex(i32 value, char* buffer)
{
    // Negative values print as their 32-bit pattern: -1 gives "ffffffff".
    std::snprintf(buffer, 16, "%lx", static_cast<unsigned long>(static_cast<u32>(value)));
}

void CeSystem::SeedRandom(u32 seed)
{
    std::srand(seed);
}

FileSystem* CeSystem::ProgramDirectory(u32 index)
{
    if (index != 0)
        return nullptr;
    WCHAR path[ModulePathLimit];
    DWORD length = GetModuleFileNameW(nullptr, path, ModulePathLimit);
    // A path that filled the whole buffer was cut: its folder would be another one.
    if (length == 0 || length >= ModulePathLimit)
        return nullptr;
    // A path with a character above 0xFF cannot be converted, and no file system is made.
    char* narrow = ToNarrow(path);
    if (!narrow)
        return nullptr;
    // Separators are unified before the last one is searched: "\Games\Play\run.exe" becomes the
    // root "/Games/Play".
    for (char* c = narrow; *c; ++c)
        if (*c == '\\')
            *c = '/';
    char* lastSlash = std::strrchr(narrow, '/');
    FileSystem* fileSystem = nullptr;
    // A path without a separator has no folder to root at.
    if (lastSlash)
    {
        *lastSlash = 0;
        fileSystem = new CeFileSystem(narrow);
    }
    std::free(narrow);
    return fileSystem;
}

WCHAR* CeSystem::ToWide(const char* text)
{
    if (!text)
        return nullptr;
    std::size_t length = std::strlen(text);
    auto* wide = static_cast<WCHAR*>(std::malloc((length + 1) * sizeof(WCHAR)));
    if (!wide)
        return nullptr;
    // Each byte is widened as Latin-1; the loop runs to the terminator inclusive.
    for (std::size_t i = 0; i <= length; ++i)
        wide[i] = static_cast<unsigned char>(text[i]);
    return wide;
}

char* CeSystem::ToNarrow(const WCHAR* text)
{
    if (!text)
        return nullptr;
    std::size_t length = 0;
    while (text[length])
    {
        // The whole text is checked before anything is allocated.
        if (text[length] > 0xFF)
            return nullptr;
        ++length;
    }
    auto* narrow = static_cast<char*>(std::malloc(length + 1));
    if (!narrow)
        return nullptr;
    for (std::size_t i = 0; i <= length; ++i)
        narrow[i] = static_cast<char>(text[i]);
    return narrow;
}

void CeSystem::LowerCase(char* text)
{
    // The unsigned char cast keeps bytes above 0x7F out of the negative range that tolower does
    // not accept.
    for (; text && *text; ++text)
        *text = static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
}

void CeSystem::UpperCase(char* text)
{
    for (; text && *text; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

i32 CeSystem::ReadInteger(const char* text)
{
    if (!text)
        return 0;
    // strtoll skips leading blanks and stops at the first non-digit: "12ab" gives 12, "ab" gives
    // 0, and "3000000000" is clamped below to INT_MAX.
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<i32>(value);
}

u32 CeSystem::MapKey(u32 key)
{
    // Keys pass through unchanged.
    return key;
}

Rect CeSystem::ScreenRect(const Rect& rect) const
{
    ScreenCanvas* screen = ScreenCanvas::Current();
    // Without a screen canvas the rectangle stays as it is.
    return screen ? screen->MapRect(rect) : rect;
}

Point CeSystem::ScreenPoint(const Point& point) const
{
    ScreenCanvas* screen = ScreenCanvas::Current();
    return screen ? screen->MapPoint(point) : point;
}

void CeSystem::SuspendScreen()
{
    if (ScreenCanvas* screen = ScreenCanvas::Current())
        screen->Suspend();
}

void CeSystem::ResumeScreen()
{
    if (ScreenCanvas* screen = ScreenCanvas::Current())
        screen->Resume();
}

void CeSystem::WaveDone(LPARAM lParam)
{
    // The message may come from anywhere: only a buffer the device has handed back is refilled.
    CeSound* sounds = CeSound::Current();
    // lParam is used as a WAVEHDR only after a channel has claimed it as one of its own buffers.
    CeSoundChannel* channel = sounds ? sounds->ChannelOf(reinterpret_cast<const void*>(lParam)) : nullptr;
    if (channel)
        channel->Refill(reinterpret_cast<WAVEHDR*>(lParam));
}
