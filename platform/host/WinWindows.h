#pragma once

// Windowing, messages, timers, input, time, power and the program's own path: the Windows CE calls
// of the system object, as the host stand-in provides them (see HostBackend.h for how they behave
// here).

#include "platform/host/WinTypes.h"

HWND FindWindowW(const WCHAR* className, const WCHAR* windowName);
BOOL SetForegroundWindow(HWND window);
HWND GetForegroundWindow();
ATOM RegisterClassW(const WNDCLASSW* windowClass);
HWND CreateWindowExW(DWORD exStyle, const WCHAR* className, const WCHAR* windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* parameter);
BOOL ShowWindow(HWND window, int command);
BOOL DestroyWindow(HWND window);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int GetSystemMetrics(int index);
HGDIOBJ GetStockObject(int index);

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC function);
BOOL KillTimer(HWND window, UINT_PTR id);

BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last);
BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);

void keybd_event(BYTE key, BYTE scan, DWORD flags, ULONG_PTR extra);
DWORD GetSystemPowerStatusEx2(SYSTEM_POWER_STATUS_EX2* status, DWORD length, BOOL update);

// A system message box; answers IDOK.
int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type);
// Formats into a buffer of at most 1024 characters: %d, %u, %s (a wide text) and %%.
int wsprintfW(WCHAR* buffer, const WCHAR* format, ...);
// The shell's request to other programs to free program memory; nothing to free here.
BOOL SHCloseApps(DWORD bytes);

DWORD GetTickCount();
void Sleep(DWORD milliseconds);
DWORD GetModuleFileNameW(HINSTANCE module, WCHAR* buffer, DWORD size);
DWORD GetLastError();
