/*
 * Holds the shared part of every backend: window classes and windows, one message queue, the
 * foreground window, the services the pump runs, the mapping between a turned window and the
 * device, and the single-instance claim made through an instance lock. GetMessage and PeekMessage
 * drive it all: Wait(0) first moves input that has arrived into the queue, then due services run,
 * then a message is taken, with posted messages first, then paint, then timers. Handles standing
 * for another process's window live in their own list, so IsWindow and DestroyWindow never see
 * them. LockInstance acts at most once per backend, and every later claim answers by its result.
 */
#include "platform/host/HostBackend.h"

#include "platform/host/HostText.h"
#include "platform/host/InstanceLock.h"
#include "platform/host/LastError.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace
{
// Written by a signal handler, read by the message loop.
volatile std::sig_atomic_t closeSignal = 0;
} // namespace

HostBackend::HostBackend() : display(*this), waveOut(*this)
{
    // The wave output is added before the display, so RunServices reaches it first on each pass.
    AddService(&waveOut);
    AddService(&display);
}

HostBackend::~HostBackend() = default;

void HostBackend::ShowScreen(const std::uint16_t*, int, int) {}

void HostBackend::WindowToDevice(int& x, int& y) const
{
    if (!sideways)
        return;
    // The window's column x shows the device's row (its height - 1 - x), the window's row y the
    // device's column y.
    const int column = y;
    // With a 240x320 device screen, the window's top-right pixel (319, 0) is the device's top-left
    // (0, 0).
    y = ScreenHeight() - 1 - x;
    x = column;
}

BYTE HostBackend::WindowKey(BYTE key) const
{
    // These are the virtual-key codes of the arrows; on its side, the window's up arrow becomes
    // the device's left, and so on round.
    constexpr BYTE Left = 37;
    constexpr BYTE Up = 38;
    constexpr BYTE Right = 39;
    constexpr BYTE Down = 40;
    if (!sideways)
        return key;
    switch (key)
    {
    case Up:
        return Left;
    case Right:
        return Up;
    case Down:
        return Right;
    case Left:
        return Down;
    default:
        return key;
    }
}

void HostBackend::TurnImage(const std::uint16_t* pixels, int width, int height,
                            std::vector<std::uint16_t>& out) const
{
    // The window is `height` pixels wide and `width` high; its row y is the device's column y,
    // read from the device's bottom row up.
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::uint16_t* to = out.data();
    // A 2x3 device image (width 2, height 3) gives a window image 3 wide and 2 high, whose first
    // row is the device's column 0 read from row 2 up to row 0.
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < height; ++x)
            *to++ = pixels[static_cast<std::size_t>(height - 1 - x) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(y)];
}

std::uint64_t HostBackend::AvailableMemory()
{
    // MemAvailable of the kernel; the physical pages free when it is not there.
    if (std::FILE* file = std::fopen("/proc/meminfo", "r"))
    {
        char line[128];
        unsigned long long kilobytes = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, file))
            found = std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1;
        std::fclose(file);
        if (found)
            return static_cast<std::uint64_t>(kilobytes) * 1024u;
    }
    long pages = sysconf(_SC_AVPHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // Kilobytes become bytes above; this fallback answers 0 when either value cannot be told.
    return pages > 0 && pageSize > 0
               ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)
               : 0;
}

void HostBackend::ShowMessage(const std::string& title, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

bool HostBackend::ModulePath(std::string& out)
{
    return ProgramPath(out);
}

DWORD HostBackend::MonotonicMilliseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds and nanoseconds are joined in 64 bits and only then cut to 32, so the value wraps
    // about every 49.7 days, as GetTickCount does.
    return static_cast<DWORD>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                              static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

bool HostBackend::ProgramPath(std::string& out)
{
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    // A length that fills the buffer may be a cut-off path, so it counts as failure. readlink
    // writes no terminator, which is why the path is copied using its length.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return false;
    out.assign(buffer, static_cast<std::size_t>(length));
    return true;
}

void HostBackend::NoteCloseSignal(int signal)
{
    // The handler only stores to a volatile sig_atomic_t, and the next GetMessage reads that value
    // to post WM_CLOSE.
    closeSignal = signal;
}

int HostBackend::CloseSignal()
{
    return closeSignal;
}

const char* HostBackend::ProgramName()
{
    // The name is worked out once, on the first call, and kept for the whole process, so the
    // pointer returned stays valid. A path with no slash gives npos + 1, which is 0, so the whole
    // path is the name.
    static const std::string name = []
    {
        std::string path;
        if (!ProgramPath(path))
            return std::string("marchfeud");
        return path.substr(path.rfind('/') + 1);
    }();
    return name.c_str();
}

HostBackend::Claim HostBackend::ClaimInstance(const std::u16string&)
{
    return instanceClaim;
}

bool HostBackend::RaiseOther(const std::u16string&)
{
    // Without a lock held elsewhere there is no other process to reach. instance is dereferenced
    // only when HeldElsewhere is true, and that needs LockInstance, which always makes it.
    return HeldElsewhere() && instance->RequestRaise();
}

HostBackend::Claim HostBackend::LockInstance(const std::string& folder, const std::string& name,
                                             bool hearRaises)
{
    // A second call returns the first answer and ignores the folder and name it is given.
    if (instanceLocked)
        return instanceClaim;
    instanceLocked = true;
    instance = std::make_unique<InstanceLock>(folder, name);
    switch (instance->Acquire())
    {
    case InstanceLock::State::Acquired:
        // If listening fails, the lock is still kept. The run stays Ours and only prints that
        // later starts will not bring its window forward.
        if (hearRaises && !instance->Listen())
            std::fprintf(stderr,
                         "%s: cannot hear later starts (%s): they will not bring this window forward.\n",
                         ProgramName(), instance->Failure().c_str());
        instanceClaim = Claim::Ours;
        break;
    case InstanceLock::State::HeldElsewhere:
        // Kept: the holder is raised through it.
        instanceClaim = Claim::Elsewhere;
        break;
    // A failed lock still answers Ours so that claims go on working; the caller learns of the
    // failure only through LockFailure.
    case InstanceLock::State::Failed:
        lockFailed = true;
        instanceClaim = Claim::Ours;
        break;
    }
    return instanceClaim;
}

std::string HostBackend::LockFailure() const
{
    // instance always exists when lockFailed is set, because LockInstance makes it before calling
    // Acquire.
    return lockFailed ? instance->Failure() : std::string();
}

std::string HostBackend::InstanceFolder() const
{
    return instance ? instance->Folder() : std::string();
}

int HostBackend::TakeRaiseRequests()
{
    return instance ? instance->TakeRaiseRequests() : 0;
}

bool HostBackend::OpenWindow(HostWindow&)
{
    return true;
}

void HostBackend::CloseWindow(HostWindow&) {}

bool HostBackend::MinimizeWindow(HostWindow&)
{
    return true;
}

void HostBackend::RaiseWindow(HostWindow&) {}

bool HostBackend::RegisterClass(const WNDCLASSW& windowClass)
{
    std::u16string name(windowClass.lpszClassName ? windowClass.lpszClassName : u"");
    if (name.empty() || !windowClass.lpfnWndProc)
    {
        LastError::Set(ERROR_INVALID_PARAMETER);
        return false;
    }
    // Names are compared without regard to case, so registering "Main" after "MAIN" fails with
    // ERROR_CLASS_ALREADY_EXISTS.
    if (FindClass(name))
    {
        LastError::Set(ERROR_CLASS_ALREADY_EXISTS);
        return false;
    }
    classes.push_back(WindowClass{windowClass, name});
    // The name is kept in the record's own string, so the stored fields keep no pointer to the
    // caller's text.
    classes.back().fields.lpszClassName = nullptr;
    return true;
}

const WNDCLASSW* HostBackend::FindClass(const std::u16string& name) const
{
    for (const WindowClass& windowClass : classes)
        if (HostText::CompareNoCase(windowClass.name, name) == 0)
            return &windowClass.fields;
    return nullptr;
}

HWND HostBackend::CreateWindowFor(const WNDCLASSW& windowClass, const WCHAR* title, DWORD style, int width,
                                  int height)
{
    auto window = std::make_unique<HostWindow>();
    // The class name is found by the address of the stored fields, so windowClass should be a
    // pointer that FindClass returned; any other WNDCLASSW leaves className empty.
    for (const WindowClass& known : classes)
        if (&known.fields == &windowClass)
            window->className = known.name;
    window->title = title ? title : u"";
    window->procedure = windowClass.lpfnWndProc;
    window->width = width > 0 ? width : 0;
    window->height = height > 0 ? height : 0;
    window->visible = (style & WS_VISIBLE) != 0;
    // A visible window is marked for painting before the backend opens it, so NextMessage gives it
    // a first WM_PAINT without the program asking.
    if (window->visible)
        window->Invalidate(nullptr);
    if (!OpenWindow(*window))
    {
        // If the backend refuses without setting an error, ERROR_NOT_ENOUGH_MEMORY is left for the
        // caller. The window is then freed and never listed.
        if (LastError::Get() == ERROR_SUCCESS)
            LastError::Set(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    windows.push_back(std::move(window));
    HWND handle = windows.back().get();
    // Only the first visible window becomes the foreground window by itself; later windows need
    // SetForeground.
    if (!foreground && handle->visible)
        foreground = handle;
    return handle;
}

bool HostBackend::IsWindow(HWND window) const
{
    for (const auto& known : windows)
        if (known.get() == window)
            return true;
    return false;
}

HWND HostBackend::MainWindow() const
{
    return windows.empty() ? nullptr : windows.front().get();
}

bool HostBackend::DestroyWindow(HWND window)
{
    for (auto it = windows.begin(); it != windows.end(); ++it)
    {
        if (it->get() != window)
            continue;
        // The backend closes its side and the queue forgets the handle before the window is freed,
        // and a foreground window that goes away leaves no foreground.
        CloseWindow(**it);
        queue.ForgetWindow(window);
        if (foreground == window)
            foreground = nullptr;
        windows.erase(it);
        return true;
    }
    LastError::Set(ERROR_INVALID_WINDOW_HANDLE);
    return false;
}

HWND HostBackend::FindWindow(const WCHAR* className, const WCHAR* windowName)
{
    std::u16string name(className ? className : u"");
    for (const auto& window : windows)
    {
        if (className && HostText::CompareNoCase(window->className, name) != 0)
            continue;
        if (windowName && window->title != windowName)
            continue;
        return window.get();
    }
    // When no window of ours matches, claiming the class decides whether another process holds it.
    // A handle for that process is made once per class and then reused.
    if (name.empty() || ClaimInstance(name) == Claim::Ours)
        return nullptr;
    for (const auto& other : others)
        if (HostText::CompareNoCase(other->className, name) == 0)
            return other.get();
    auto other = std::make_unique<HostWindow>();
    other->className = name;
    other->remote = true;
    others.push_back(std::move(other));
    return others.back().get();
}

bool HostBackend::SetForeground(HWND window)
{
    for (const auto& other : others)
    {
        // Bringing another process's window forward records the attempt and answers whether that
        // process could be reached; such a handle never becomes foreground here.
        if (other.get() == window)
        {
            raisedOther = true;
            reachedOther = RaiseOther(other->className);
            return reachedOther;
        }
    }
    if (!IsWindow(window))
    {
        LastError::Set(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (window->minimized)
    {
        window->minimized = false;
        window->Invalidate(nullptr);
    }
    RaiseWindow(*window);
    // WM_ACTIVATE is posted only when the foreground window changes, so raising the current
    // foreground window again posts nothing.
    if (foreground != window)
    {
        foreground = window;
        queue.Post(MSG{window, WM_ACTIVATE, WA_ACTIVE, 0});
    }
    return true;
}

void HostBackend::SetActive(bool active)
{
    // Gaining focus goes to the last foreground window, or to the first window when there is none.
    // Losing focus needs a foreground window, so two losses in a row post only one WA_INACTIVE.
    HWND window = active ? (foreground ? foreground : MainWindow()) : foreground;
    if (!window || (active && foreground == window))
        return;
    if (active)
    {
        foreground = window;
        if (window->minimized)
        {
            window->minimized = false;
            window->Invalidate(nullptr);
        }
    }
    else
    {
        foreground = nullptr;
    }
    queue.Post(MSG{window, WM_ACTIVATE, static_cast<WPARAM>(active ? WA_ACTIVE : WA_INACTIVE), 0});
}

void HostBackend::InvalidateAll()
{
    for (const auto& window : windows)
        window->Invalidate(nullptr);
}

void HostBackend::PostInput(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window = foreground ? foreground : MainWindow();
    if (window)
        queue.Post(MSG{window, message, wParam, lParam});
}

void HostBackend::AddService(HostService* service)
{
    // Adding a service twice keeps one entry, so it still runs once per pass; a null service is
    // ignored.
    if (service && std::find(services.begin(), services.end(), service) == services.end())
        services.push_back(service);
}

void HostBackend::RemoveService(HostService* service)
{
    services.erase(std::remove(services.begin(), services.end(), service), services.end());
}

DWORD HostBackend::RunServices()
{
    DWORD wait = NoDeadline;
    // A service may add or remove services while it runs: walk a copy.
    std::vector<HostService*> running(services);
    for (HostService* service : running)
    {
        // A service that an earlier one removed during this pass is skipped.
        if (std::find(services.begin(), services.end(), service) == services.end())
            continue;
        DWORD in = service->DueIn(Now());
        if (in == 0)
        {
            // A due service runs and is then asked again, so the wait returned reflects its next
            // due time rather than 0.
            service->Run(Now());
            in = service->DueIn(Now());
        }
        if (in < wait)
            wait = in;
    }
    return wait;
}

bool HostBackend::NextMessage(MSG& out, bool remove)
{
    if (queue.TakePosted(out, remove))
    {
        // The display is told only when a WM_CLOSE or WM_QUIT is removed, not when it is only
        // peeked.
        if (remove && (out.message == WM_CLOSE || out.message == WM_QUIT))
            display.NoteClose();
        return true;
    }
    // Painting waits until no posted message is left, and a timer is taken only when nothing needs
    // painting. WM_PAINT is not dequeued: it repeats until the window is validated.
    for (const auto& window : windows)
    {
        if (window->NeedsPaint())
        {
            out = MSG{window.get(), WM_PAINT, 0, 0};
            return true;
        }
    }
    return queue.TakeTimer(out, Now(), remove);
}

bool HostBackend::GetMessage(MSG& out)
{
    for (;;)
    {
        // Wait(0) moves input that has already arrived into the queue without blocking.
        Wait(0);
        // closePosted makes a signal post WM_CLOSE only once, so the program can close its own
        // way; any later signal posts nothing more.
        if (closeSignal != 0 && !closePosted)
        {
            closePosted = true;
            PostInput(WM_CLOSE, 0, 0);
        }
        DWORD wait = RunServices();
        if (NextMessage(out, true))
            return out.message != WM_QUIT;
        DWORD timer;
        if (queue.NextTimerIn(Now(), timer) && timer < wait)
            wait = timer;
        // When nothing is due, no timer is pending and nothing can arrive, a WM_QUIT is made up
        // instead of waiting for ever, and the display is told as it would be for a real close.
        if (wait == NoDeadline && !CanReceive())
        {
            display.NoteClose();
            out = MSG{MainWindow(), WM_QUIT, 0, 0};
            return false;
        }
        // With a wait of 0 the loop goes round again at once.
        if (wait > 0)
            Wait(wait);
    }
}

bool HostBackend::PeekMessage(MSG& out, bool remove)
{
    // Unlike GetMessage, this never blocks and never posts the WM_CLOSE for a noted signal.
    Wait(0);
    RunServices();
    return NextMessage(out, remove);
}
