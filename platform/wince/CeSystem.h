#pragma once

// The system object of the device: the framework's System over Windows CE.
//
// It owns the program's one full-screen window and its 10 ms timer, makes the other platform
// singletons at start-up (the block registry, the sound system, the registry settings, and the
// graphics manager with the display), and turns window messages
// into the toolkit's queued events: the main loop asks WaitEvent for the next one whenever its own
// queue is empty. One thread does everything; sound buffers come back as window messages too.
//
// A second start finds the first program's window by its class (named after the title), brings it
// forward and makes no window; the entry point then ends. The same happens when the window cannot be
// made: the object exists without window, timer or singletons.
//
// Between two calls of WaitEvent at most one event waits (the pending event). A paint taken during
// Delay waits there and is handed over first by the next WaitEvent; a second paint widens it. A
// close taken during Delay is posted again when the delay ends; other input during a delay is lost.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/settings/System.h"
#include "platform/wince/WinApi.h"

class CeBlockRegistry;
class CeGraphics;
class CeRegistry;
class CeSound;
class PaintEvent;
class Point;
class Rect;

class CeSystem : public System, public CurrentInstance<CeSystem>
{
public:
    // title must outlive the object: it names the window, its class and the registry key.
    CeSystem(const WCHAR* title, HINSTANCE instance);
    ~CeSystem() override;

    void Minimize() override;
    SystemEvent* WaitEvent() override;
    u32 Ticks() override;
    u32 TicksPerSecond() override;
    u8 BatteryPercent() override;
    void ResetIdle() override;
    void Delay(u32 milliseconds) override;
    void FormatDecimal(i32 value, char* buffer) override;
    void FormatHex(i32 value, char* buffer) override;
    void SeedRandom(u32 seed) override;
    // For index 0 a new file system rooted at the program's folder, owned by the caller; null for
    // any other index, and when the program's path cannot be told in full.
    FileSystem* ProgramDirectory(u32 index) override;

    // Turns one window message into at most one pending event; true when it took the message.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    const WCHAR* Title() const { return title; }
    HINSTANCE Instance() const { return instance; }
    HWND Window() const { return window; }
    // The event waiting to be handed over, if any.
    const SystemEvent* Pending() const { return pending; }

    // The conversions between the framework's 8-bit texts (Latin-1) and the device's UTF-16 texts.
    // Each returns a new text from malloc that the caller frees with free, or null for a null text,
    // when memory runs out, or (ToNarrow) when a character does not fit into 8 bits.
    static WCHAR* ToWide(const char* text);
    static char* ToNarrow(const WCHAR* text);

    // Lower- and upper-cases an 8-bit text in place; nothing for a null text.
    static void LowerCase(char* text);
    static void UpperCase(char* text);
    // The integer at the start of the text (0 when there is none; clamped to the i32 range).
    static i32 ReadInteger(const char* text);
    // The key as the platform passes it on; the events turn arrow keys with the screen.
    static u32 MapKey(u32 key);

    // The system object, null when none exists.
    using CurrentInstance<CeSystem>::Current;

private:
    static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool CreateMainWindow();
    void SetPending(SystemEvent* event);
    // Window coordinates turned into the screen's surface, and the screen suspended while the window
    // is in the background. Without a screen canvas the surface is the window itself.
    Rect ScreenRect(const Rect& rect) const;
    Point ScreenPoint(const Point& point) const;
    void SuspendScreen();
    void ResumeScreen();
    // A sound buffer the device has played comes back to its channel.
    void WaveDone(LPARAM header);

    const WCHAR* title;
    HINSTANCE instance;
    HWND window = nullptr;
    u32 lastTick = 0;
    SystemEvent* pending = nullptr;
    // The pending event when it is a paint.
    PaintEvent* pendingPaint = nullptr;
    CeBlockRegistry* blockRegistry = nullptr;
    CeSound* sound = nullptr;
    CeRegistry* settings = nullptr;
    CeGraphics* graphics = nullptr;
};
