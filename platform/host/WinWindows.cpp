/*
 * Windowing, message, timer, input and time calls mapped onto the current HostBackend. Windows are
 * HostWindow objects the backend creates and checks, posted messages and timers go through the
 * backend's queue, and ticks and sleeps use the backend's clock when there is one. Most calls
 * check a window with IsWindow before touching its fields, and Backend() sets
 * ERROR_INVALID_WINDOW_HANDLE when no backend exists. Tick count, sleep, module path and message
 * box also work without a backend, falling back on the host process, and formatting never needs
 * one.
 */
#include "platform/host/WinWindows.h"

#include "platform/host/HostBackend.h"
#include "platform/host/HostText.h"
#include "platform/host/LastError.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>

namespace
{
// Lets callers simply return failure, the error already set.
HostBackend* Backend()
{
    HostBackend* backend = HostBackend::Current();
    if (!backend)
        LastError::Set(ERROR_INVALID_WINDOW_HANDLE);
    return backend;
}

// SetForegroundWindow may be given a handle with its lowest bit set (which on the device also brings
// the window's owned windows forward); handles themselves are aligned.
HWND Untagged(HWND window)
{
    // Clears bit 0: 0x1001 becomes 0x1000.
    return reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) & ~std::uintptr_t(1));
}

HostOpaque* StockWhiteBrush()
{
    // The address of a static byte gives a stable, non-null handle for the white brush.
    static char brush;
    return reinterpret_cast<HostOpaque*>(&brush);
}
} // namespace

HWND FindWindowW(const WCHAR* className, const WCHAR* windowName)
{
    HostBackend* backend = Backend();
    return backend ? backend->FindWindow(className, windowName) : nullptr;
}

BOOL SetForegroundWindow(HWND window)
{
    HostBackend* backend = Backend();
    return backend && backend->SetForeground(Untagged(window)) ? TRUE : FALSE;
}

HWND GetForegroundWindow()
{
    HostBackend* backend = HostBackend::Current();
    return backend ? backend->Foreground() : nullptr;
}

ATOM RegisterClassW(const WNDCLASSW* windowClass)
{
    HostBackend* backend = Backend();
    if (!backend || !windowClass)
        return 0;
    if (!backend->RegisterClass(*windowClass))
        return 0;
    // Atoms count up from 0xC000, one per successful registration; a refused class uses none.
    static ATOM next = 0xC000;
    return next++;
}

HWND CreateWindowExW(DWORD, const WCHAR* className, const WCHAR* windowName, DWORD style, int, int, int width,
                     int height, HWND, HMENU, HINSTANCE, void*)
{
    HostBackend* backend = Backend();
    if (!backend)
        return nullptr;
    // The class is found by name; position, parent, menu and instance are ignored.
    const WNDCLASSW* windowClass = backend->FindClass(className ? className : u"");
    if (!windowClass)
    {
        LastError::Set(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    return backend->CreateWindowFor(*windowClass, windowName, style, width, height);
}

BOOL ShowWindow(HWND window, int command)
{
    HostBackend* backend = Backend();
    if (!backend || !backend->IsWindow(window))
        return FALSE;
    // Answers the earlier visibility, not whether the command did anything.
    BOOL wasVisible = window->visible ? TRUE : FALSE;
    if (command == SW_MINIMIZE)
    {
        // Minimized only once, and only when the backend agrees.
        if (!window->minimized && backend->MinimizeWindow(*window))
            window->minimized = true;
    }
    else if (command == SW_SHOW && !window->visible)
    {
        window->visible = true;
        // Showing marks the whole window for painting.
        window->Invalidate(nullptr);
    }
    return wasVisible;
}

BOOL DestroyWindow(HWND window)
{
    HostBackend* backend = Backend();
    return backend && backend->DestroyWindow(window) ? TRUE : FALSE;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM, LPARAM)
{
    HostBackend* backend = HostBackend::Current();
    // Default handling of WM_PAINT clears the whole update region; every message answers 0.
    if (message == WM_PAINT && backend && backend->IsWindow(window))
        window->Validate(nullptr);
    return 0;
}

int GetSystemMetrics(int index)
{
    HostBackend* backend = HostBackend::Current();
    if (!backend)
        return 0;
    if (index == SM_CXSCREEN)
        return backend->ScreenWidth();
    if (index == SM_CYSCREEN)
        return backend->ScreenHeight();
    return 0;
}

HGDIOBJ GetStockObject(int index)
{
    return index == WHITE_BRUSH ? StockWhiteBrush() : nullptr;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC)
{
    HostBackend* backend = Backend();
    if (!backend || !backend->IsWindow(window))
        return 0;
    backend->Queue().SetTimer(window, id, milliseconds, backend->Now());
    // An id of 0 is still passed to the queue but reported as 1, since 0 is this call's failure
    // value.
    return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    HostBackend* backend = Backend();
    return backend && backend->Queue().KillTimer(window, id) ? TRUE : FALSE;
}

BOOL GetMessageW(MSG* message, HWND, UINT, UINT)
{
    HostBackend* backend = Backend();
    // -1 marks an error, apart from the FALSE the backend's answer can give.
    if (!backend || !message)
        return -1;
    return backend->GetMessage(*message) ? TRUE : FALSE;
}

BOOL PeekMessageW(MSG* message, HWND, UINT, UINT, UINT remove)
{
    HostBackend* backend = Backend();
    if (!backend || !message)
        return FALSE;
    // Window and range filters are ignored; only the PM_REMOVE bit matters.
    return backend->PeekMessage(*message, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG*)
{
    // The backends post WM_CHAR themselves, right after the key that makes the character.
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* message)
{
    HostBackend* backend = HostBackend::Current();
    // Messages for unknown windows or windows without a procedure are dropped with 0.
    if (!backend || !message || !backend->IsWindow(message->hwnd) || !message->hwnd->procedure)
        return 0;
    return message->hwnd->procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HostBackend* backend = Backend();
    // A null window posts a message for no window; any other window must be live.
    if (!backend || (window && !backend->IsWindow(window)))
    {
        LastError::Set(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    backend->Queue().Post(MSG{window, message, wParam, lParam});
    return TRUE;
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL)
{
    HostBackend* backend = Backend();
    if (!backend || !backend->IsWindow(window))
        return FALSE;
    // With no pending update the rectangle is zeroed and FALSE returned.
    if (rect)
        *rect = window->hasUpdate ? window->update : RECT{0, 0, 0, 0};
    return window->hasUpdate ? TRUE : FALSE;
}

BOOL ValidateRect(HWND window, const RECT* rect)
{
    HostBackend* backend = Backend();
    if (!backend || !backend->IsWindow(window))
        return FALSE;
    window->Validate(rect);
    return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL)
{
    HostBackend* backend = Backend();
    if (!backend)
        return FALSE;
    // A null window invalidates every window.
    if (!window)
    {
        backend->InvalidateAll();
        return TRUE;
    }
    if (!backend->IsWindow(window))
        return FALSE;
    window->Invalidate(rect);
    return TRUE;
}

void keybd_event(BYTE key, BYTE scan, DWORD flags, ULONG_PTR)
{
    HostBackend* backend = HostBackend::Current();
    if (!backend)
        return;
    backend->KeepAwake();
    // Like the device, the keystroke reaches the window in front: a release has the previous-state
    // and transition bits set.
    LPARAM lParam = 1 | (static_cast<LPARAM>(scan) << 16);
    if (flags & KEYEVENTF_KEYUP)
        backend->PostInput(WM_KEYUP, key, lParam | (LPARAM(1) << 30) | (LPARAM(1) << 31));
    else
        backend->PostInput(WM_KEYDOWN, key, lParam);
}

DWORD GetSystemPowerStatusEx2(SYSTEM_POWER_STATUS_EX2* status, DWORD length, BOOL)
{
    if (!status || length < sizeof *status)
    {
        LastError::Set(ERROR_INVALID_PARAMETER);
        return 0;
    }
    HostBackend* backend = HostBackend::Current();
    // Without a backend the battery reads 100; the answer is the number of bytes filled.
    status->BatteryLifePercent = backend ? backend->BatteryPercent() : 100;
    return sizeof *status;
}

DWORD GetTickCount()
{
    HostBackend* backend = HostBackend::Current();
    if (backend)
        return backend->Now();
    return HostBackend::MonotonicMilliseconds();
}

void Sleep(DWORD milliseconds)
{
    HostBackend* backend = HostBackend::Current();
    if (backend)
    {
        backend->SleepFor(milliseconds);
        return;
    }
    // Example: 1500 ms becomes 1 s and 500000000 ns.
    timespec wait{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    // nanosleep writes the time left back into wait, so an interrupted sleep resumes for only the
    // rest.
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR)
    {
    }
}

DWORD GetModuleFileNameW(HINSTANCE, WCHAR* buffer, DWORD size)
{
    std::string path;
    std::u16string wide;
    HostBackend* backend = HostBackend::Current();
    bool known = backend ? backend->ModulePath(path) : HostBackend::ProgramPath(path);
    // A null or empty buffer fails before the path's outcome matters.
    if (!buffer || size == 0)
    {
        LastError::Set(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (!known || !HostText::ToUtf16(path.data(), path.size(), wide))
    {
        LastError::Set(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    // Slashes become backslashes, the form of a device path.
    for (char16_t& c : wide)
        if (c == u'/')
            c = u'\\';
    // Example: a 20-character path and size 10 copy 9 characters and the terminator and answer 10.
    if (wide.size() + 1 > size)
    {
        // Cut to the buffer, terminated, and the buffer's size reported, so that the caller can tell.
        wide.copy(buffer, size - 1);
        buffer[size - 1] = 0;
        LastError::Set(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    wide.copy(buffer, wide.size());
    buffer[wide.size()] = 0;
    // On success the answer is the length without the terminator.
    return static_cast<DWORD>(wide.size());
}

DWORD GetLastError()
{
    return LastError::Get();
}

int MessageBoxW(HWND, const WCHAR* text, const WCHAR* caption, UINT)
{
    std::string narrowText;
    std::string narrowCaption;
    HostText::ToUtf8(text ? text : u"", narrowText);
    HostText::ToUtf8(caption ? caption : u"", narrowCaption);
    // Shown through the backend, else printed to stderr as caption: text; the answer is always
    // IDOK.
    if (HostBackend* backend = HostBackend::Current())
        backend->ShowMessage(narrowCaption, narrowText);
    else
        std::fprintf(stderr, "%s: %s\n", narrowCaption.c_str(), narrowText.c_str());
    return IDOK;
}

int wsprintfW(WCHAR* buffer, const WCHAR* format, ...)
{
    constexpr std::size_t Limit = 1024;
    if (!buffer)
        return 0;
    std::u16string out;
    va_list arguments;
    va_start(arguments, format);
    // Stops once 1023 characters are out, keeping room for the terminator; a %s text can run past
    // that, hence the cut after the loop.
    for (const WCHAR* c = format ? format : u""; *c && out.size() < Limit - 1; ++c)
    {
        // A lone % at the end is copied as it is.
        if (*c != u'%' || !c[1])
        {
            out.push_back(*c);
            continue;
        }
        ++c;
        if (*c == u'd' || *c == u'u')
        {
            std::string digits = *c == u'd' ? std::to_string(va_arg(arguments, int))
                                            : std::to_string(va_arg(arguments, unsigned int));
            out.append(digits.begin(), digits.end());
        }
        else if (*c == u's')
        {
            const WCHAR* text = va_arg(arguments, const WCHAR*);
            out.append(text ? text : u"(null)");
        }
        else
        {
            // Any other character after % is copied without the %, so %% gives % and no argument
            // is consumed.
            out.push_back(*c);
        }
    }
    va_end(arguments);
    if (out.size() > Limit - 1)
        out.resize(Limit - 1);
    out.copy(buffer, out.size());
    buffer[out.size()] = 0;
    return static_cast<int>(out.size());
}

BOOL SHCloseApps(DWORD)
{
    // Reports success with nothing done.
    return TRUE;
}
