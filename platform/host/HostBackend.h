#pragma once

// The host stand-in for the Windows CE calls of the platform layer.
//
// The Win*.h headers declare the calls; this class holds what they share and what differs between
// the two ways the program runs here: SdlBackend (a desktop window, the real clock, the registry
// file in the user's configuration folder) and HeadlessBackend (no window, a virtual clock, injected
// input, failures on request, a registry in memory). The program installs
// one backend before it makes the system object; without one, the file and heap calls still work
// over POSIX, the clock is the real one, and windows, messages and the registry fail.
//
// Messages. One queue serves every window: posted and input messages in arrival order, then WM_PAINT
// while a window has an update region (DefWindowProcW validates it), then one WM_TIMER of a due timer
// however late it is. GetMessageW runs the due services, takes the next message, and otherwise waits
// until the next timer or service is due or input arrives. A backend that can receive nothing more
// (headless, with no timer, service or scheduled input left) answers GetMessageW with WM_QUIT
// addressed to its first window, so that a program never waits for ever.
//
// Display and sound. Every backend has one display (HostDisplay) and one wave output (HostWaveOut);
// both are services of the pump. The backend shows the display's image (ShowScreen) where it has a
// window.
//
// Single instance. FindWindowW of a class that no window of ours has asks the backend to claim the
// class for this process; when another process holds it, the answer is a window handle that stands
// for that process's window, and SetForegroundWindow on it asks that process to raise its window.
// The claim is an instance lock (InstanceLock): a run of a program locks the folder of its program
// file, where its saves go, before it reads anything (LockInstance), and every claim then answers
// by that lock; otherwise the desktop backend locks a folder per user and class when the class is
// first claimed.

#include "foundation/Hook.h"
#include "platform/host/HostDisplay.h"
#include "platform/host/HostScreenSize.h"
#include "platform/host/HostService.h"
#include "platform/host/HostWaveOut.h"
#include "platform/host/HostWindow.h"
#include "platform/host/MessageQueue.h"
#include "platform/host/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class InstanceLock;
class RegistryFile;

// Installed as a hook (Install, Current; the slot must be empty, destroying the installed backend
// empties it), though the clock and the waiting have no default and each backend provides them.
class HostBackend : public Hook<HostBackend>
{
public:
    static constexpr DWORD NoDeadline = HostService::NoDeadline;

    HostBackend();
    ~HostBackend() override;

    // The millisecond clock of GetTickCount.
    virtual DWORD Now() = 0;
    virtual void SleepFor(DWORD milliseconds) = 0;
    // Moves the input that arrived into the queue, waiting up to `timeout` milliseconds
    // (NoDeadline: as long as it takes) for some when there is none.
    virtual void Wait(DWORD timeout) = 0;
    // False once nothing from outside can arrive any more.
    virtual bool CanReceive() const { return true; }
    // Wakes a Wait in progress; may be called from any thread.
    virtual void Wake() {}

    virtual int ScreenWidth() const { return HostScreenSize::DefaultWidth; }
    virtual int ScreenHeight() const { return HostScreenSize::DefaultHeight; }
    // A device held on its side: the device's own screen (ScreenWidth x ScreenHeight, as the system
    // metrics tell it) stands upright, and the window shows it turned by a quarter clockwise, its top
    // edge along the window's right edge. The display's image stays the device's; a backend with a
    // window shows it turned (TurnImage) and brings stylus points and arrow keys from the window's
    // frame into the device's (WindowToDevice, WindowKey), as a hand turning the device would.
    void SetSideways(bool value) { sideways = value; }
    bool Sideways() const { return sideways; }
    // The window's size in screen pixels: the device's screen, its sides swapped on its side.
    int WindowWidth() const { return sideways ? ScreenHeight() : ScreenWidth(); }
    int WindowHeight() const { return sideways ? ScreenWidth() : ScreenHeight(); }
    void WindowToDevice(int& x, int& y) const;
    // The device's key under the window's arrow key (the device's left key points up the window,
    // and so on round); every other key unchanged.
    BYTE WindowKey(BYTE key) const;
    // The window's picture of the device's image of width x height pixels, rows of the width.
    void TurnImage(const std::uint16_t* pixels, int width, int height, std::vector<std::uint16_t>& out) const;
    // Shows the display's image: width x height RGB565 pixels, rows of the width. Nothing in the
    // base.
    virtual void ShowScreen(const std::uint16_t* pixels, int width, int height);
    // Physical memory available to programs, in bytes (GlobalMemoryStatus).
    virtual std::uint64_t AvailableMemory();
    // A system message box: the desktop shows one where it can and always writes the text to the
    // standard error stream.
    virtual void ShowMessage(const std::string& title, const std::string& text);
    virtual BYTE BatteryPercent() { return 100; }
    // A keystroke was injected to keep the device awake.
    virtual void KeepAwake() {}
    // The program file's host path; false when it cannot be told. ProgramPath in the base.
    virtual bool ModulePath(std::string& out);
    // The host path of this process's program file.
    static bool ProgramPath(std::string& out);
    // The program file's name without its folder, which begins every message the host prints
    // ("marchfeud: ...", "formview: ..."); "marchfeud" when the path cannot be told.
    static const char* ProgramName();
    // The host's monotonic clock in milliseconds, cut to 32 bits.
    static DWORD MonotonicMilliseconds();
    // The registry store; null when the backend has none.
    virtual RegistryFile* Registry() { return nullptr; }

    enum class Claim
    {
        Ours,
        Elsewhere
    };
    // Claims the window class for this process (see the top of this file); in the base the answer
    // of the instance lock (Ours without one).
    virtual Claim ClaimInstance(const std::u16string& className);
    // Asks the process that holds the class to bring its window forward; false when it could not
    // be reached. In the base through the instance lock.
    virtual bool RaiseOther(const std::u16string& className);
    // Takes the instance lock of the folder for the rest of the run (see InstanceLock; `name` names
    // its socket); `hearRaises`: this run hears later starts ask it to raise its window
    // (TakeRaiseRequests), and says in one line when it cannot. A lock that cannot be taken leaves
    // the claim Ours and LockFailure telling why: whoever locked decides whether the run goes on.
    // Once taken or tried, every claim answers by it.
    Claim LockInstance(const std::string& folder, const std::string& name, bool hearRaises);
    bool InstanceLocked() const { return instanceLocked; }
    // Why the instance lock could not be taken; empty when it was taken, is held elsewhere or was
    // never tried.
    std::string LockFailure() const;
    // True when another process holds the instance lock.
    bool HeldElsewhere() const { return instanceLocked && instanceClaim == Claim::Elsewhere; }
    // The folder of the instance lock; empty without one.
    std::string InstanceFolder() const;
    // The raise requests of later starts that arrived since the last call.
    int TakeRaiseRequests();

    // The backend's side of windows: making its own window (false refuses the window), closing it,
    // minimising (false when the backend keeps the window as it is) and raising it.
    virtual bool OpenWindow(HostWindow& window);
    virtual void CloseWindow(HostWindow& window);
    virtual bool MinimizeWindow(HostWindow& window);
    virtual void RaiseWindow(HostWindow& window);

    // Failures on request (the headless backend's knobs); none in the base.
    virtual bool RefusesHeap() { return false; }
    virtual bool RefusesAllocation() { return false; }
    virtual bool RefusesOpen() { return false; }
    // How many of `count` bytes a write may store; all of them in the base.
    virtual DWORD WritableBytes(DWORD count) { return count; }
    // A call of the native file API (WinFiles.h) is about to run; nothing in the base.
    virtual void FileCall() {}

    // What the Win* calls share.
    MessageQueue& Queue() { return queue; }
    HWND CreateWindowFor(const WNDCLASSW& windowClass, const WCHAR* title, DWORD style, int width,
                         int height);
    bool RegisterClass(const WNDCLASSW& windowClass);
    const WNDCLASSW* FindClass(const std::u16string& name) const;
    bool DestroyWindow(HWND window);
    // A window of ours that is alive (not one standing for another process).
    bool IsWindow(HWND window) const;
    HWND FindWindow(const WCHAR* className, const WCHAR* windowName);
    bool SetForeground(HWND window);
    HWND Foreground() const { return foreground; }
    // The first window, or null.
    HWND MainWindow() const;
    bool GetMessage(MSG& out);
    bool PeekMessage(MSG& out, bool remove);
    // Posts input to the foreground window (or the first window); nothing without a window.
    void PostInput(UINT message, WPARAM wParam, LPARAM lParam);
    // The focus moved to or away from the program: WM_ACTIVATE when it changes.
    void SetActive(bool active);
    // Marks every window for repainting.
    void InvalidateAll();

    void AddService(HostService* service);
    void RemoveService(HostService* service);

    // Notes a termination signal; safe in a signal handler. The next wait for a message posts one
    // WM_CLOSE, as the window's close box does, so that the program ends its own way and what it
    // was asked to write at the end is written.
    static void NoteCloseSignal(int signal);
    // The signal noted, or 0.
    static int CloseSignal();
    // True once a start found the program running elsewhere and asked it to come forward, and
    // whether that one could be reached.
    bool RaisedOther() const { return raisedOther; }
    bool ReachedOther() const { return reachedOther; }

    HostDisplay& Display() { return display; }
    HostWaveOut& WaveOut() { return waveOut; }

private:
    struct WindowClass
    {
        WNDCLASSW fields;
        std::u16string name;
    };

    bool NextMessage(MSG& out, bool remove);
    // Runs the services that are due and returns how long the next one may wait.
    DWORD RunServices();

    MessageQueue queue;
    std::vector<std::unique_ptr<HostWindow>> windows;
    std::vector<std::unique_ptr<HostWindow>> others;
    std::vector<WindowClass> classes;
    std::vector<HostService*> services;
    HWND foreground = nullptr;
    bool closePosted = false;
    bool raisedOther = false;
    bool reachedOther = false;
    std::unique_ptr<InstanceLock> instance;
    bool instanceLocked = false;
    bool lockFailed = false;
    Claim instanceClaim = Claim::Ours;
    bool sideways = false;
    HostDisplay display;
    HostWaveOut waveOut;
};
